/*
 * Opens the settings of the dungeon page and those of the between-runs page, both built on the
 * same setting sheet. The dungeon page adds switches for automatic play and two ways out of the
 * run, which share one confirmation panel.
 */
#include "dungeon_view/screen/dialogs/run_settings.h"

#include "battle/scheduler.h"
#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/movement.h"
#include "dungeon_view/battle/auto_battle.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/between_runs.h"
#include "shell/canvases.h"
#include "shell/screens.h"
#include "shell/setting_rows.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

/// Makes the button ask before it closes the window and takes that way out of the run.
void BindWayOut(const Node& window, std::string_view button, const char* title, const char* body, const Action& leave) {
    const Node question = window.Find("ConfirmPanel");
    const Action confirm = [window, leave] {
        window.Hide();
        leave();
    };
    // The panel is shared, so each click binds its yes button anew to the way out just asked for.
    // The title and body are kept as bare pointers and must outlive the button, as the literals
    // passed below do.
    window.Find(button).OnClick([question, title, body, confirm] {
        PopOpen(question).Find("yesbtn").OnClick(confirm);
        question.Find("Title").SetText(Language::Get(title));
        question.Find("frame/Des").SetText(Language::GetWithCommas(body));
    });
}

}  // namespace

void OpenBattleSetting() {
    GameManager::canMove() = false;
    const Node window = FindOnPage("SettingWindow").Show();
    // A question left open at the last visit would otherwise lie over the settings.
    window.Find("ConfirmPanel").Hide();

    const Node content = window.Find("Content");
    OpenSettingSheet(content);
    BindSwitch(
        content.Find("autobat"), [] { return GameManager::data().autoBattle; }, ToggleAutoBattle);
    BindSetting(content.Find("autolvl"), SettingType::AutoLvl);
    BindWayOut(window, "Content/BackRoomBtn", "info_57", "info_58", ViewManager::TempHomePage);
    BindWayOut(window, "Content/GiveupBtn", "give_up", "give_up_des", [] { GameManager::GameOver(false); });
}

void OpenHomePageSetting() {
    const Node window = FindWindow("TempHomePage/SettingWindow").Show();
    OpenSettingSheet(window.Find("Content"));
    BindDeveloperRow(window.Find("Content/debug"));
    window.Find("BackBtn").OnClick([] {
        // This also hides the setting window, which is on the list of windows that TempHomePage
        // closes, and redraws the page under it. The save follows.
        TempHomePage();
        GameManager::SaveGame();
    });
}

}  // namespace ViewDungeon
