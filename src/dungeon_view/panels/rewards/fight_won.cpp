/*
 * Shows what a fight or event has earned and leads on from there. The run's hero must already hold
 * the new level and experience when the window opens, because the level count works backwards from
 * them. The bar then fills once for each level gained and stops at the experience left over. Next
 * hands the loot either to the level-up window or, without new levels, to the loot popup.
 */
#include "dungeon_view/panels/rewards/fight_won.h"

#include <algorithm>
#include <string>

#include "core/language.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/dialogs/level_up.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/page.h"
#include "dungeon_view/screen/rooms/loot_popup.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/time/sequence.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/talents.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

/// Sanity, experience and the line below them.
constexpr int kFixedRows = 3;
constexpr int kNameSize = 30;
constexpr float kSecondsPerLevel = 0.2f;
constexpr float kLastFillSeconds = 0.3f;
constexpr float kLevelPunch = 0.5f;
constexpr float kLevelPunchSeconds = 0.1f;

const HeroInDungeon& RunHero() { return *DungeonManager::data().hero; }

// Measures the run hero's experience against the need of the level it has now, not of the level
// before the gains.
double ExpFraction() { return RunHero().H_exp / DungeonManager::GetExpNeedLvlUp(); }

void ShowAmount(const Node& row, double amount) { row.Find("num").SetText("+" + NumberText(amount)); }

void AddLevelRow(const Node& list, std::string_view title_key, std::string_view icon, int levels) {
    const Node row = AddEntry(list).SetName("Levels");
    row.Find("name").SetTextKey(title_key);
    row.Find("icon").SetSprite(icon);
    ShowAmount(row, levels);
}

void ListGains(const Node& list, const RunGains& gains) {
    // Keeps the three fixed rows and removes the level rows of an earlier win, which would
    // otherwise pile up.
    list.DestroyChildren(kFixedRows);
    ShowAmount(list.Child(0), gains.sanity);
    ShowAmount(list.Child(1), gains.exp);
    if (gains.levels <= 0) return;
    AddLevelRow(list, "info_84", "UI/icon_star", gains.levels);
    // Slots for dolls can be null, so the row appears only if at least one is filled. It shows the
    // same number of levels as the hero's row.
    if (std::ranges::any_of(DungeonManager::data().dollsOnBat, [](const auto& doll) { return doll != nullptr; }))
        AddLevelRow(list, "info_85", "UI/icon_doll", gains.levels);
}

// Two levels meet here: `DataManager::CurHero` gives the soul level, while `RunHero` gives the
// level and experience of this run.
void FillLevelInfo(const Node& info) {
    const auto& hero = DataManager::CurHero();
    info.Find("head/ca").SetSprite(ViewManager::ItemIconPath(*MakeItem("MemoryClip_" + NumberText(hero.HeroClass), 1)));
    info.Find("head/ca/name").SetText(TalentManager::GetNameForHeroClass(hero.HeroClass, kNameSize));

    const int cap = DataManager::GetMaxHeroLvlInDungeon();
    // A difference below 1 means the cap is reached: with a cap of 20, level 19 still shows its
    // experience and level 20 shows the text for the maximum.
    info.Find("exp_bar").SetText(
        cap - RunHero().H_Lvl < 1
            ? Language::Get("max_level")
            : Format("{0:S} {1:F0}/{2:F0}", Language::Get("exp"), RunHero().H_exp, DungeonManager::GetExpNeedLvlUp()));
    info.Find("LvlInfo").SetText(
        Format("*{0:S}:{1:D}({2:S}:{3:D})", Language::Get("max_lvl_can"), cap, Language::Get("soul_lvl"), hero.Level));
}

// A punch cut short would leave the number at an odd size, so its tween is killed and the scale
// reset before the text changes. The label is returned for the caller to punch again.
Node ShowLevel(const Node& info, double level) {
    return info.Find("lvl").KillTweens().SetScale(1).SetText(ViewManager::Color_string(NumberText(level)));
}

void FillFromEmpty(const Node& bar, double fraction, float seconds) {
    SetBar(bar, 0);
    TweenBar(bar, fraction, seconds);
}

/// Fills the bar once for each new level, and last as far as the experience left over.
Sequence BattleWinPanelCo(Node info, int levels) {
    // The hero already has the new levels: at level 7 with 2 gained, the count starts from 5 and
    // then shows 6 and 7.
    const double level_before = RunHero().H_Lvl - levels;
    ShowLevel(info, level_before);
    MainCanvas().Find("EffectPanel").Hide();
    MainCanvas().Find("EffectPanel (1)").Hide();
    for (int gained = 1; gained <= levels; ++gained) {
        FillFromEmpty(info.Find("exp_bar"), 1, kSecondsPerLevel);
        // Waits exactly as long as the fill takes, so that the number changes when the bar is
        // full.
        co_await Seconds(kSecondsPerLevel);
        ShowLevel(info, level_before + gained).PunchScale(kLevelPunch, kLevelPunchSeconds);
    }
    // Experience of 30 out of 120 leaves the bar at 0.25.
    FillFromEmpty(info.Find("exp_bar"), ExpFraction(), kLastFillSeconds);
}

void ShowLevelProgress(const Node& info, int levels) {
    // A count still running from an earlier showing would go on writing over the level and bar set
    // below.
    info.StopSequences();
    if (levels > 0) {
        info.Run(BattleWinPanelCo(info, levels));
    } else {
        ShowLevel(info, RunHero().H_Lvl);
        SetBar(info.Find("exp_bar"), ExpFraction());
    }
}

void GoOn(const Node& window, const RunGains& gains) {
    // With new levels, the loot travels on with the points, and the steps below are skipped;
    // popping it up here as well would offer it twice.
    if (gains.levels > 0) return PopLvlUpWindow(gains.attribute_points, gains.levels, gains.loot);
    RefreshDungeonRoom();
    PopUpItem(RoomType::NoRoom, gains.loot);
    window.Hide();
}

}  // namespace

void BattleWinPanel(const RunGains& gains) {
    StepHeroesBack();
    FindOnPage("Battleground/quickUseBar/ScrollView").Get<ScrollView>().SetHorizontalPosition(0);

    const Node window = FindOnPage("BattleWinWindow").Show();
    window.Find("content/HeroImg").SetSprite(ViewManager::HeroFigurePath(DataManager::CurHero().HeroClass));
    window.Find("content/winText").SetTextKey(gains.from_event ? "info_82" : "info_83");
    ListGains(window.Find("content/reward/Viewport/Content"), gains);
    FillLevelInfo(window.Find("LevelInfo"));
    ShowLevelProgress(window.Find("LevelInfo"), gains.levels);
    // The gains are copied into the handler, since the reference may be gone by the time of the
    // click.
    window.Find("bot/NextBtn").OnClick([window, gains] { GoOn(window, gains); });
    ResetLvlUpWindow();
}

}  // namespace ViewDungeon
