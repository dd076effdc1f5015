#pragma once

namespace ViewDungeon {

/// The settings of the dungeon page, with the two ways out of a run. Moves are locked until the page is refreshed.
void OpenBattleSetting();
/// The settings of the between-runs page.
void OpenHomePageSetting();

}  // namespace ViewDungeon
