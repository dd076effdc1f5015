#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/base/ref.h"

namespace ViewHome {

/// Presents the items and then the pieces, one for each tap, and then runs `action`, which may be empty.
void Show_Items_onebyone(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips,
                         const Action& action = {});

}  // namespace ViewHome
