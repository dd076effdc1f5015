#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/base/ref.h"

namespace ViewHome {

/// Lists what a craft or a sweep has made. It grants nothing: the caller claims the things afterwards.
void ShowInstantClearResult(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips);

}  // namespace ViewHome
