// What the gem shops at home and in a run do alike, on the parts in kit/stalls.xml.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

/// Fills a GemOffer: its price, what is left of `full_stock`, and either its buy button or "sold out".
void ShowGemOffer(const Node& offer, int price, int stock, int full_stock, const Action& buy);
/// Shows the window's "EquipPanel" or its "MatPanel", marks that tab, and returns the panel's list of offers.
Node TurnShopTo(const Node& window, bool packs);
