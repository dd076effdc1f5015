/*
 * Runs the settings window and the two pages of the billboard. Opening the settings hides the
 * header's shop and binds the rows; the back button brings the shop back and saves the game.
 * Opening the billboard closes the settings window, saves as well and starts on the update page,
 * from which the switch button leads back and forth.
 */
#include "home/settings_window.h"

#include <string>

#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/settings.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "home/home_page.h"
#include "shell/canvases.h"
#include "shell/setting_rows.h"

namespace ViewHome {
namespace {

constexpr char kProbeKey[] = "aac0";

void SwitchLanguage() {
    // English gives 0 and anything else 1, so each tap flips between the two. The page and this
    // window are opened again at the end, so that texts set from code are looked up anew.
    DataManager::data().LanguageChoose = Language::IsEnglish() ? 0 : 1;
    ReplaceByLanguage::Language_();
    DataManager::SaveData();
    HomePage(true);
    OpenHomePageSetting();
}

void LogStore() { Log::Info("{}", DataManager::data().otherKeyValueSavePairs); }

/// Two buttons with which a developer checks that the key/value store outlasts a restart.
void BindStoreProbes(const Node& content) {
    content.Find("testSave").SetActive(settings().developer).OnClick([] {
        DataManager::Zr_SaveValue_InOtherKeyValueSavePairs(kProbeKey, "heyhey");
        LogStore();
    });
    content.Find("testRead").SetActive(settings().developer).OnClick([] {
        // Logs "heyhey" once the other button has stored it, and the fallback "good job" while the
        // key has no value.
        Log::Info("{}", DataManager::Zr_GetValue_InOtherKeyValueSavePairs(kProbeKey, "good job"));
        LogStore();
    });
}

std::string Framed(const char* key) { return Format("_< {0:S} >_", Language::Get(key)); }

// The title names the page on show and the button names the other one. Each turn binds the button
// anew, so Billboard_Update and Billboard_Plan keep handing over to each other.
void TurnBillboard(bool to_plan, const Action& turn_back) {
    const Node board = HomeRoot().Find("BiilBoard");
    board.Find("Update").SetActive(!to_plan);
    board.Find("Plan").SetActive(to_plan);
    board.Find("Frame/Title").SetText(Framed(to_plan ? "dev_plan" : "update_log"));
    board.Find("SwitchBtn").SetText(Framed(to_plan ? "update_log" : "dev_plan")).OnClick(turn_back);
}

}  // namespace

void OpenHomePageSetting() {
    const Node window = FindWindow("SettingWindow").Show();
    ShowHeaderShop(false);
    const Node content = window.Find("Content");
    OpenSettingSheet(content);
    BindSetting(content.Find("vibrate"), SettingType::Shake);
    BindDeveloperRow(content.Find("debug"));
    BindStoreProbes(content);
    content.Find("language").OnClick(SwitchLanguage);
    window.Find("BackBtn").OnClick([window] {
        window.Hide();
        ShowHeaderShop(true);
        GameManager::SaveGame();
    });
}

void Open_Billboard() {
    HomeRoot().Find("BiilBoard").Show();
    ShowHeaderShop(false);
    FindWindow("SettingWindow").Hide();
    GameManager::SaveGame();
    Billboard_Update();
}

void Billboard_Update() { TurnBillboard(false, Billboard_Plan); }

void Billboard_Plan() { TurnBillboard(true, Billboard_Update); }

}  // namespace ViewHome
