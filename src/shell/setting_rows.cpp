/*
 * Binds the rows of the settings windows to stored settings and developer flags. A row is given a
 * way to read its state and a way to flip it, and a tap flips first and then reads again, so it
 * shows what was really stored.
 */
#include "shell/setting_rows.h"

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/player_data.h"
#include "core/settings.h"
#include "dungeon/run_hero.h"
#include "engine/widgets/slider.h"
#include "shell/screens.h"
#include "shell/window_parts.h"

namespace {

constexpr float kSheetStartY = -1000;
constexpr float kSheetSeconds = 0.25f;

void Flip(SettingType setting) {
    const bool on = GameManager::ToggleSettingInDungeon(setting);
    // The toggle returns the new state, and stopping is its opposite: music switched on calls
    // StopMusic(false).
    if (setting == SettingType::Music) AudioManager::StopMusic(!on);
    if (setting == SettingType::Sound) AudioManager::StopSound(!on);
}

}  // namespace

void OpenSettingSheet(const Node& content) {
    // From() makes the sheet start at -1000 and end where it stands now. An unfinished slide is
    // completed first, or its halfway place would become the new resting place.
    content.CompleteTweens().TweenLocalY(kSheetStartY, kSheetSeconds).From();
    BindSetting(content.Find("music"), SettingType::Music);
    BindSetting(content.Find("sound"), SettingType::Sound);
    content.Find("adjust").SetActive(settings().developer);
    content.Find("adjust/Slider").Get<Slider>().SetValue(DataManager::data().AdjustFrameValue);
}

void BindSwitch(const Node& row, const std::function<bool()>& is_on, const Action& flip) {
    ShowOnOff(row, is_on());
    row.Find("btn").OnClick([row, is_on, flip] {
        flip();
        ShowOnOff(row, is_on());
    });
}

void BindSetting(const Node& row, SettingType setting) {
    // Only a stored 1 counts as on.
    BindSwitch(
        row, [setting] { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs(setting) == 1; },
        [setting] { Flip(setting); });
}

void BindDeveloperRow(const Node& row) {
    BindSwitch(
        row.SetActive(settings().developer), [] { return GameManager::flags().Debug_Mode; },
        [] {
            GameManager::flags().Debug_Mode = !GameManager::flags().Debug_Mode;
            // Follows the flip, because the button's visibility is read from the flag.
            ViewManager::RefreshConfigButton();
        });
}
