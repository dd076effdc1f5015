/*
 * Fills the page on which a run waits outside the dungeon, and the window with the goal and
 * rewards of the story mission. TempHomePage first hides the windows it replaces, then draws the
 * waiting dream, the hero and the mission strip from the current game data. The strip's two
 * buttons slide it between an open and a tucked place.
 */
#include "dungeon_view/screen/between_runs.h"

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/hero_portrait.h"
#include "dungeon_view/screen/room_view.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/talents.h"
#include "missions/mission_catalogue.h"
#include "missions/mission_progress.h"
#include "missions/windows/reward_slot.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr int kClassNameSize = 10;

constexpr Vec2 kStripStart{57, 444};
constexpr float kStripOpenX = 168;
constexpr float kStripTuckedX = 825;
constexpr float kStripSeconds = 0.2f;

void ShowWaitingDream(const Node& page) {
    const GameManager::Data& game = GameManager::data();
    page.Find("Room").SetSprite(RegionArt() + "0");
    page.Find("Room/Door").SetSprite(RegionArt() + "1");
    page.Find("Room/Hero").SetSprite(ViewManager::HeroFigurePath(DataManager::CurHero().HeroClass));
    page.Find("Dream/name").SetTextKey(game.dreamID + "_0");
    const int floors = DungeonManager::GetMaxFloorOfDungeon();
    // A maximum of 0 means there is no count to show, so a fixed text takes its place. Otherwise
    // level 3 of 10 ends in "3/10".
    page.Find("Dream/floor")
        .SetText(floors == 0 ? Language::Get("info_24")
                             : Format("{0} {1}/{2}", Language::Get("dream_lvl"), game.dreamlvl, floors));
}

void ShowHero(const Node& line) {
    const HeroData& hero = DataManager::CurHero();
    ShowHeroPortrait(line.Find("ca"));
    line.Find("info/lvl/num").SetText(NumberText(hero.Level));
    line.Find("info/name").SetText(TalentManager::GetNameForHeroClass(hero.HeroClass, kClassNameSize));
    ShowHeroDamage(line.Find("info/dmg"));
}

void SlideStrip(const Node& strip, bool open) {
    // A slide that is still running is stopped first, so that two quick clicks do not leave two
    // tweens pulling at the same anchor.
    strip.KillTweens().TweenAnchorX(open ? kStripOpenX : kStripTuckedX, kStripSeconds);
    strip.Find("in").SetActive(!open);
}

void ShowMissionStrip(const Node& strip) {
    // However the strip was left, each visit starts it from the same place with "in" showing. A
    // slide left running would carry it off again, hence the kill.
    strip.KillTweens().SetAnchoredPosition(kStripStart);
    strip.Find("in").Show().OnClick([strip] { SlideStrip(strip, true); });
    strip.Find("out").OnClick([strip] { SlideStrip(strip, false); });
    strip.SetActive(!GameManager::IsStoryOver());
    strip.Find("des").SetText(GameManager::MissionStripText());
}

}  // namespace

void TempHomePage() {
    const Node page = FindWindow("TempHomePage").Show();
    // The setting window lies under this page and would come back with it if it were left open.
    // The back button of OpenHomePageSetting relies on this hiding.
    for (const char* other : {"DungeonPage", "TempHomePage/SettingWindow", "ShopWindow", "SummaryPage", "LosePage"})
        FindWindow(other).Hide();
    ViewManager::UpdateAllTagUI();
    ShowWaitingDream(page);
    ShowHero(page.Find("BotLine"));
    ShowMissionStrip(page.Find("BotLine/mission"));
}

void OpenMissionWindow() {
    const Node window = PopOpen(FindWindow("MissionWindow"));
    const std::string id = GameManager::StoryMissionId();
    window.Find("Target/Des").SetText(MissionManager::GetDes(id));
    FillList(ListContent(window.Find("Reward")), MissionManager::GetMissonRewardData(id), PresentReward);
}

}  // namespace ViewDungeon
