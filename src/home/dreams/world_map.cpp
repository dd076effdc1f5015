// The world map: one place for each dream, on a road that climbs through the regions.
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "dungeon/preparation/dream_choice.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/visual_chance.h"
#include "engine/layout/actions.h"
#include "engine/time/sequence.h"
#include "engine/widgets/scroll_view.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "missions/quest_catalogue.h"
#include "missions/quests.h"
#include "shell/canvases.h"
#include "shell/widgets/frames.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using DungeonManager::kMapDreams;

// PresentDreamMap sets the locks of areas 0 to 5 by difficulty; areas beyond these keep what
// PresentAreas gave them.
constexpr int kDifficultyAreas = 6;
// The position in this list is the value kept in curHard, and also the child's place under "modes"
// in the difficulty panel, so the order must not change.
constexpr std::array kDifficultyKeys = {"easy", "normal", "hard", "hell"};
constexpr float kFadeSeconds = 0.5f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kCloseUpScale = 1.5f;
constexpr float kGlimmerSeconds = 2;
constexpr float kLockedRoadShade = 1.0f / 3;

struct WorldMap {
    // Set once PresentAreas has laid out the places and roads, so that PresentDreamMap need not do
    // it again.
    bool filled = false;
};

Node MapContent() { return DreamMapWindow().Find("Map/ScrollView/Viewport/Content"); }
Node Area(int number) { return MapContent().Find("Areas").Child(number); }

/// Covers the screen with the eyelids' frames, and uncovers it after `then`.
void Blink(const char* eyelids, const Action& then = {}) {
    const Node lids = MainCanvas().Find(eyelids).Show();
    lids.Get<SpritePlayer>().Play([lids, then] {
        // `then` runs while the lids still cover the screen. OpenMap swaps the view and starts the
        // opening lids here, before the closed ones are hidden.
        Run(then);
        lids.Hide();
    });
}

/// One landmark at a time lights up and dies down, for as long as the map is open.
Sequence DreamMapAnimCo(std::vector<Node> lights) {
    // A run that was stopped midway may have left a light half lit with its tween still going.
    for (const Node& light : lights) light.KillTweens().SetAlpha(0);
    const int count = static_cast<int>(lights.size());
    // The remainder turns a draw of exactly `end` into 0, so the result stays within 0 to end - 1.
    // `end` must not be 0, so the sequence needs at least two lights.
    const auto below = [](int end) { return FloorToInt(VisualChance(0, static_cast<float>(end))) % end; };
    int current = below(count);
    lights[current].SetAlpha(1);
    // Checked once per round, so after the window closes the sequence may run up to four seconds
    // more.
    while (DreamMapWindow().IsActive()) {
        lights[current].TweenAlpha(0, kGlimmerSeconds);
        co_await Seconds(kGlimmerSeconds);
        // Picks any light but the present one. With five lights and current at 3, below(4) gives 0
        // to 3, which leads to 4, 0, 1 or 2.
        current = (current + 1 + below(count - 1)) % count;
        lights[current].TweenAlpha(1, kGlimmerSeconds);
        co_await Seconds(kGlimmerSeconds);
    }
}

void FadeMapIn() {
    const Node window = DreamMapWindow().Show();
    window.Find("BackBtn").Show();
    // A fade-out begun by LeaveMap may still be running, and its completion would hide the window
    // just shown.
    window.Find("Map").KillTweens().SetOpacity(0).TweenOpacity(1, kFadeSeconds);
    const Node lights = MapContent().Find("AnimArea");
    // The old sequence is stopped first, or two would drive the same lights after a quick return.
    lights.StopSequences().Run(DreamMapAnimCo(lights.Children()));
}

void LeaveMap() {
    const Node window = DreamMapWindow();
    // Hidden at once, so that it can't be tapped again during the fade; FadeMapIn brings it back.
    // The home page is rebuilt straight away, while the window itself stays until the fade ends.
    window.Find("BackBtn").Hide();
    window.Find("Map").KillTweens().TweenOpacity(0, kFadeSeconds).OnComplete([window] { window.Hide(); });
    HomePage(true);
}

void ShowBareMap() {
    const Node window = DreamMapWindow();
    // An open map is only cleared of its inner pages, without a second fade or blink.
    if (!window.IsActive()) {
        FadeMapIn();
        Blink("CloseEye");
    }
    for (const char* page : {"DreamDetail", "TeamEntry", "PowerHint"}) window.Find(page).Hide();
    ShowHeaderShop(false);
}

void ShowAreaOpen(const Node& area, bool open) {
    area.Find("Bill1/c/lock").SetActive(!open);
    area.Find("Bill1/f").SetActive(open);
    // The commission mark is cleared along with every change of the lock, so MarkCommissions has
    // to run after this.
    area.Find("Bill1/q").Hide();
}

void PresentArea(int number) {
    const Node area = Area(number);
    const std::string id = DungeonManager::DreamId(number);
    const bool open = DungeonManager::IsDreamOpen(number);
    const bool cleared = DataManager::GetDream(id).firstPass;
    ShowAreaOpen(area, open);
    area.Find("Bill1/c/icon").Child(0).SetSprite(DreamPicturePath(id));

    const Node front = area.Find("Bill1/f");
    front.Find("name").SetText(DungeonManager::GetDunName(id));
    // A dream that was cleared once shows its completed mark; until then it shows the progress,
    // such as "40%".
    front.Find("Completed").SetActive(cleared);
    front.Find("powCir").SetActive(!cleared);
    front.Find("pow").SetActive(!cleared).SetText(Format("{0}%", DungeonManager::DreamProgress(id)));
    area.OnClick([number, open] {
        if (open) return ENV_DreamTapped(number);
        ViewManager::PopUpMessage(Language::Get("请先完成前面的地牢"));
    });
}

/// Lays the road from one place to the next, dimmed when that is locked.
void MapLine(const Node& start, const Node& end) {
    // The road is an image inside `start`, stretched to the distance and turned towards `end`. For
    // a way of (30, 40) the width is 50 and the angle about 53 degrees.
    const Vec2 way = end.AnchoredPosition() - start.AnchoredPosition();
    // The lock is read from the node, not from the records, so `end` must have been presented
    // before.
    const float shade = end.Find("Bill1/c/lock").IsActive() ? kLockedRoadShade : 1;
    const Node road = start.Find("Image").Show();
    road.SetWidth(std::hypot(way.x, way.y)).SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    road.Child(0).SetColor({shade, shade, shade, 1});
}

void PresentAreas() {
    for (int number = 0; number < kMapDreams; ++number) PresentArea(number);
    // A second loop, because each road takes its shade from the lock of the place it leads to. The
    // roads start at number 1, as each joins a place to the one before it.
    for (int number = 1; number < kMapDreams; ++number) MapLine(Area(number - 1), Area(number));
    ScreenState<WorldMap>().filled = true;
}

/// Brings the newest dream to the middle of the view, as far as the map's ends allow.
void ScrollToFrontier() {
    // An earlier scroll that is still running would pull against this one.
    const Node content = MapContent().KillTweens();
    const Vec2 from = content.AnchoredPosition();
    // In a content 2000 high, an area at y 1400 gives 1000 - 1400 = -400: the map moves down by
    // 400 to bring it to the middle.
    const float y = content.Size().y / 2 - Area(DungeonManager::FrontierDream()).AnchoredPosition().y;
    // The jump is made only to learn where the scroll view lets the content rest. That place is
    // read back as the goal, then the content returns to its start and glides there.
    DreamMapWindow().Find("Map/ScrollView").Get<ScrollView>().JumpTo({from.x, y});
    const Vec2 to = content.AnchoredPosition();
    content.SetAnchoredPosition(from).TweenAnchor(to, kScrollSeconds).Ease(Ease::InSine);
}

void MarkCommissions() {
    for (const Ref<Quest>& quest : QuestManager::data().questList) {
        const QuestRow& row = QuestManager::dataDict()[quest->ID];
        // Only quests to clear a dungeon are marked. Two quests for one area share its single
        // mark.
        if (row.event == "Clear_Dungeon") Area(row.area).Find("Bill1/q").Show();
    }
}

void ShowDifficulty() {
    const int hard = GameManager::data().curHard;
    // A value outside the list, such as -1 or 4, is shown as "easy".
    const char* key = kDifficultyKeys[hard >= 0 && hard < std::ssize(kDifficultyKeys) ? hard : 0];
    DreamMapWindow()
        .Find("Map/bot/HardMode/Text")
        .SetText(Language::Get("info_170") + ":<color=#F99235>" + Language::Get(key) + "</color>");
}

void AnnounceUnlockedArea() {
    // Taking the message out of the record empties it there, so it is announced only once.
    const std::string message = std::exchange(DataManager::data().AreaUnlockMsg, {});
    if (!message.empty()) ViewManager::PopUpInfo(Language::Get("unlock"), message);
}

// Both ways of presenting the map end here, after the locks are set, since setting them hides the
// commission marks.
void FinishPresenting() {
    GameManager::ClearShortcutFlags();
    MarkCommissions();
    ShowDifficulty();
    DreamMapWindow().Find("BackBtn").OnClick(LeaveMap);
    AnnounceUnlockedArea();
    DreamMapWindow().Find("debug").SetActive(GameManager::flags().Debug_Mode);
}

}  // namespace

Node DreamMapWindow() { return FindWindow("DreamMap-ENV"); }

std::string DreamPicturePath(const std::string& id) {
    // An index of 3 gives "DungeonBg/3_0".
    return Format("DungeonBg/{0}_0", DungeonManager::Get_dungeon_bg_index(id));
}

void OpenMap() {
    Blink("CloseEye", [] {
        // The window must be active before PresentDreamMapENV, or ShowBareMap would start the fade
        // and the closing lids a second time.
        FadeMapIn();
        PresentDreamMapENV();
        Blink("OpenEye");
    });
}

// The full rebuild: all places and roads are drawn from the records, and the view scrolls to the
// newest dream. PresentDreamMap is the lighter way and leaves the scroll position alone.
void PresentDreamMapENV() {
    ShowBareMap();
    PresentAreas();
    ScrollToFrontier();
    FinishPresenting();
}

void PresentDreamMap() {
    ShowBareMap();
    if (!ScreenState<WorldMap>().filled) PresentAreas();
    const int open_areas = DataManager::OpenAreas(GameManager::data().curHard);
    // With four open areas, 0 to 3 are shown open and 4 and 5 locked.
    for (int area = 0; area < kDifficultyAreas; ++area) ShowAreaOpen(Area(area), area < open_areas);
    FinishPresenting();
}

void ENV_DreamTapped(int dreamIndex) {
    // Cleared so that a dream chosen on the map does not keep the flag from an earlier quest.
    GameManager::data().inQuestDungeon = false;
    OpenDreamDetail(DungeonManager::DreamId(dreamIndex));
}

void Setmapcenter(const Node& target, const Node& map, const Node& scroller) {
    const float width = map.Size().x;
    const float half_screen = MainCanvas().Size().x / 2;
    // Turns a position measured from the map's middle into one from its left edge. With a map 2000
    // wide and a target at 300 this is 1300; on a screen 1080 wide x becomes 1300 - 540 = 760, and
    // the scroll goes to 760 / 2000 = 0.38.
    const float from_left = target.LocalPosition().x + width / 2;
    float x = from_left - half_screen;
    if (map.Child(1).IsActive()) {
        // A target less than half a screen from the left edge changes nothing, neither scale nor
        // scroll.
        if (x < 0) return;
        map.KillTweens().SetAnchorY(0).TweenScale(1, kScrollSeconds);
    } else {
        // Here the position is reckoned at the close-up scale. With the grandparent at 0, the same
        // target gives 1300 * 1.5 - 540 = 1410.
        x = (from_left + target.Parent().Parent().LocalPosition().x) * kCloseUpScale - half_screen;
    }
    scroller.Get<ScrollView>().TweenHorizontalPosition(x / width, kScrollSeconds);
}

void OpenHardModePanel() {
    const Node panel = PopOpen(DreamMapWindow().Find("HardModePanel"));
    for (int hard = 0; hard < std::ssize(kDifficultyKeys); ++hard) {
        const Node mode = panel.Find("modes").Child(hard);
        // The number of entries in unlockArea decides: with two, modes 0 and 1 can be chosen.
        const bool open = hard < std::ssize(DataManager::data().unlockArea);
        mode.Find("Lock").SetActive(!open);
        mode.OnClick([panel, hard, open] {
            if (!open) return ViewManager::PopUpMessage(Language::Get("unlock_mode_con"));
            // Set before the map is redrawn, since PresentDreamMap reads it for the open areas and
            // the difficulty's name.
            GameManager::data().curHard = hard;
            PresentDreamMap();
            panel.Hide();
        });
    }
}

}  // namespace ViewHome

// Ties action names to functions. The strings are what callers look up, so a changed name must be
// changed wherever it is bound.
void WireDreamMap() {
    Actions::Register("OpenMap", ViewHome::OpenMap);
    Actions::Register("OpenHardModePanel", ViewHome::OpenHardModePanel);
    Actions::Register("FocusAreaOnMap", ViewHome::ENV_DreamTapped);
    Actions::Register("Setmapcenter", ViewHome::Setmapcenter);
    Actions::Register("OpenClueWindow", ViewHome::OpenClueWindow);
    Actions::Register("ShowDropItems", ViewHome::ShowDropItems);
    Actions::Register("Show_monster_meet", ViewHome::Show_monster_meet);
    Actions::Register("PowerHintPanel", ViewHome::PowerHintPanel);
}
