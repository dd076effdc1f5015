#pragma once

#include "core/records/item.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// Sets up the two buttons of the bag's item detail: "sell" for one unit and "sell2" for several. Special items are
/// not for sale.
void OfferItemSale(const Node& detail, const Ref<Item>& stack);
/// Shows what the count on the multi-sale's slider brings. The slider calls it; a sale takes the count it last gave.
void Multi_sell_adjust(float value);

}  // namespace ViewHome
