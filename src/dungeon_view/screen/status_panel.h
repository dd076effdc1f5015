#pragma once

namespace ViewDungeon {

/// Redraws the hero's panel and the header's sanity.
void RefreshDungeonStatus();

}  // namespace ViewDungeon
