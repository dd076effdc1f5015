/*
 * Shows the walking tutorial once per player, with a stored counter as the record that it has run.
 */
#include "dungeon_view/screen/move_tutorial.h"

#include "core/key_value_store.h"
#include "dungeon_view/dungeon_screen.h"
#include "shell/canvases.h"

namespace {

constexpr char kTimesStartedKey[] = "StartMoveTutorial";

void StartMoveTutorial() {
    FindWindow("TutOfMove").Show();
    // The second page shows the player's own map above its veil.
    const Node map_page = FindWindow("TutOfMap");
    // The copies are taken from the page's map, so the map must be drawn before this runs;
    // `EnterDungeonPage` calls it last.
    FindOnPage("MapBg").Clone(map_page);
    FindOnPage("MapFrame").Clone(map_page);
}

}  // namespace

void ViewDungeon::StartMoveTutorialOnce() {
    const int times_started = DataManager::Zr_GetInt_InOtherKeyValueSavePairs(kTimesStartedKey);
    if (times_started > 0) return;
    StartMoveTutorial();
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(kTimesStartedKey, times_started + 1);
}
