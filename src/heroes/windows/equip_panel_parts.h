// What the equipment panels share among themselves.
#pragma once

#include <functional>

#include "core/records/equipment.h"
#include "engine/scene/node.h"
#include "heroes/equip_growth.h"

namespace ViewHome {

/// The pieces selected in the level-up or the star-up panel, in the order of their selection.
EquipFeeds& equipFeeds();
bool IsFeed(const Ref<Equipment>& piece);

/// Fills the panel's "ScrollView" with pieces to feed, and shows its "Hint" when there are none. The marks follow the
/// selection after every `on_tap`.
void ListFeeds(const Node& panel, const EquipFeeds& candidates,
               const std::function<void(const Ref<Equipment>&)>& on_tap);

/// Makes the panel's "BackBtn" lead to the piece's detail.
void BindBackToDetail(const Node& panel, const Ref<Equipment>& equip, const Node& win);

/// Brings the window below the panels up to date. The bag closes its detail on the way.
void RedrawHost(const Node& win);

}  // namespace ViewHome
