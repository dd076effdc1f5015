/*
 * Rebuilds the apartment page from the records whenever it is shown, and holds the small helpers
 * other windows use to hide its controls or test the cat's level. HomePage works in layers: it
 * first closes the managed windows and shows all controls, then fills in the parts, and only then
 * lets the story gate and the tutorial hide what is not yet due. Later steps override earlier
 * ones, so their order matters. A flag shared through homecoming() tells it to open the cat's
 * feeding panel after a run.
 */
#include "home/home_page.h"

#include "companions/doll_growth.h"
#include "companions/orvulan.h"
#include "companions/windows/orvulan_window.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "home/door.h"
#include "home/home_state.h"
#include "home/page_parts.h"
#include "home/red_dot_checks.h"
#include "items/forge.h"
#include "items/windows/bag.h"
#include "items/windows/forge.h"
#include "missions/story.h"
#include "shell/canvases.h"
#include "shell/screens.h"

namespace ViewHome {
namespace {

constexpr const char* kManagedWindows[] = {
    "StatusWindow",   "SettingWindow", "MissionWindow",          "PhoneWindow",
    "CalendarWindow", "DollCase",      "HomePage/DeliveryPanel", "HomePage/WelfarePanel"};
constexpr const char* kControls[] = {"bg/HomeBtn-Fraze", "bg/HomeBtn-Far", "bg/HomeBtn-Middle", "HomeBtn-Close",
                                     "BotLine",          "PromoBar",       "OfflineFrameTop"};
// Some of these are also in kControls, which ClearTheView switches on. The gate must therefore
// come after it.
constexpr const char* kAfterFirstMission[] = {"BotLine/Chara",
                                              "BotLine/Contact",
                                              "BotLine/Item",
                                              "BotLine/Phone",
                                              "PromoBar",
                                              "bg/HomeBtn-Fraze",
                                              "bg/HomeBtn-Far",
                                              "bg/HomeBtn-Middle/Calendar",
                                              "bg/HomeBtn-Middle/Talk"};

bool CatHasLevel(int level) { return OrvulanManager::data().Level >= level; }

void ClearTheView() {
    HomeRoot().Show();
    for (const char* path : kManagedWindows) FindWindow(path).Hide();
    ShowHomeControls(true);
    FindWindow("Header").Show();
}

void PresentBottomBar() {
    PresentHeroCard();
    HomeRoot().Find("BotLine/Contact/Lock").SetActive(!CatHasLevel(DollManager::kDollCaseCatLevel));
    // The bag gets the way back as a callback, which rebuilds this page and resumes an unfinished
    // tutorial.
    HomeRoot().Find("BotLine/Item").OnClick([] { OpenItemWindow("Equip", [] { HomePage(true); }); });
}

/// The audio and the settings window read the store, not the record.
void SetValue() {
    // The setting's enum value is also its index in the record's Setting list, so the two orders
    // must agree.
    for (const SettingType setting : {SettingType::Music, SettingType::Sound, SettingType::Shake})
        DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(setting, DataManager::data().Setting[size_t(setting)]);
}

void OpenForgeWithTheCat() {
    OpenOrvulanWindow();
    Cat_HumanPage(true);
    OpenForgePanel("Equip");
}

void ApplyStoryGate() {
    // At mission index 0 the listed parts stay hidden; from 1 on they are shown.
    const bool open = GameManager::data().missionIndex >= 1;
    for (const char* path : kAfterFirstMission) HomeRoot().Find(path).SetActive(open);
    // The bar's node stays active, as only its background image is switched off; parts outside the
    // list can still be seen.
    HomeRoot().Find("BotLine").Get<Image>().SetEnabled(open);
    HomeRoot()
        .Find("bg/HomeBtn-Middle/Talk/forge")
        .SetActive(CatHasLevel(Forge::kCatLevel))
        .OnClick(OpenForgeWithTheCat);
}

void OfferTheCatHerFood() {
    OpenOrvulanWindow();
    Cat_ShowFeedCatFoodPanel();
    // Cleared so that the next showing of the page does not open the panel again.
    homecoming().canFeedCat = false;
}

void ResumeTutorial() {
    ShowHomeControls(false);
    ShowHeaderShop(false);
    Port<TutorialStart>().StartTutorialIntro(GameManager::data().toturIndex);
}

}  // namespace

void HomePage(bool check_tutor) {
    if (!ViewManager::IsHomeLoaded()) return;
    ClearTheView();
    // With `check_tutor` false the shop button keeps the state it had.
    if (check_tutor) ShowHeaderShop(true);
    PresentIdleButton();
    PresentBottomBar();
    PresentPromoBar();
    ViewManager::UpdateAllTagUI();
    HomeRoot().Find("bg/chain").SetActive(!IsDoorOpen());
    PresentMissionStrip();
    PresentMailButton();
    PresentCalendar();
    UpdateQuestBtn();
    CheckHomeReddots();
    SetValue();
    AudioManager::PlayMusic("bg_home");
    ApplyStoryGate();
    // Comes after the story gate, which would otherwise switch some of the controls hidden for the
    // tutorial back on.
    if (check_tutor && InTutorial()) ResumeTutorial();
    CheckReachLevelEvent();
    if (homecoming().canFeedCat) OfferTheCatHerFood();
}

Node HomeRoot() { return FindWindow("HomePage"); }

void ShowHomeControls(bool shown) {
    for (const char* path : kControls) HomeRoot().Find(path).SetActive(shown);
}

void ShowHeaderShop(bool shown) {
    // The cat's window stays open under the forge, and needs its corner when that closes; so do the close-ups of the
    // door and the cat when the page is redrawn beneath them.
    const bool corner_taken = FindWindow("OrvulanWindow").IsActive() || HomeRoot().Find("LockView").IsActive() ||
                              HomeRoot().Find("CatView").IsActive();
    // Hiding always works, while showing is only a request: it is refused as long as one of the
    // three views is open.
    FindWindow("Header/Shop").SetActive(shown && !corner_taken);
}

void CloseEnlargedIdlePage() { HomeRoot().TryFind("DungeonPage").Destroy(); }

// True means that the function is open, despite the name. With a need of 5, a cat at level 4 gets
// the toast and false, and one at 5 gets true.
bool LockedFunction(int cat_level) {
    if (CatHasLevel(cat_level)) return true;
    ViewManager::PopUpMessage(Format("{0} {1}", Language::Get("unlock_cat_lvl"), cat_level));
    return false;
}

// The tutorial's index is a text, and the tutorial counts as unfinished while "init" occurs
// anywhere in it.
bool InTutorial() { return Contains(GameManager::data().toturIndex, "init"); }

}  // namespace ViewHome
