#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// Lists things that have been made or won, and gives the panel. `bag_full` adds a warning; `on_ok` may be empty.
Node ShowResults(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips, bool bag_full,
                 const Action& on_ok);
/// Adds the button of the forge's free second product to that panel.
void OfferSecondResult(const Node& panel, const Action& on_taken);

/// What "OkBtn" leads to after a sweep or a craft: the page of the current dream, if there is one.
void ReturnToDreamDetail();
/// Lists what a sweep has won, and then returns to its dream. It grants nothing: the caller claims the things
/// afterwards.
void ShowInstantClearResult(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips);

}  // namespace ViewHome
