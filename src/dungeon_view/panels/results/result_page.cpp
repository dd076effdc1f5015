/*
 * Fills the closing pages of a run, won or lost, from the run's data and its result. Both pages go
 * through one routine that writes the records, lists the loot, binds the buttons and starts the
 * animation; the animation comes last because it hides the cells that the listing has just made.
 * The banner's fade leads to the records sliding in, while the end of the medal's entry starts the
 * cells appearing one by one. A separate panel offers to triple coins for a video.
 */
#include "dungeon_view/panels/results/result_page.h"

#include <string>

#include "battle/battle_view.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/results.h"
#include "dungeon_view/screen/page.h"
#include "economy/ads.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/time/sequence.h"
#include "shell/canvases.h"
#include "shell/effects/effects.h"
#include "shell/prices.h"
#include "shell/reward_list.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// The card of loot ends higher up when the first-clear reward needs room below it.
constexpr float kListTop = -716;
constexpr float kListFoot = 247;
constexpr float kListFootOverFirstClear = 775;
/// The cat has its say in the room that a short list leaves.
constexpr int kMostCellsAboveCat = 10;

constexpr int kBannerFrames = 29;
constexpr int kMedalEntryFrames = 12;
constexpr int kMedalLoopFrames = 24;
constexpr float kBannerFadeSeconds = 0.8f;
constexpr float kRecordSlideSeconds = 0.2f;
constexpr float kCellPunch = 1.1f;
constexpr float kCellSeconds = 0.2f;

// A mission's own record comes first, even if the quest flag is set too. A quest keeps no record
// here and gives 0; any other run takes the record of its dream.
int BestFloor() {
    const GameManager::Data& game = GameManager::data();
    if (game.inMissionDungeon) return game.curMission->dunLvlRecord;
    return game.inQuestDungeon ? 0 : DataManager::GetDream(game.dreamID).lvlRecord;
}

void WriteRecords(const Node& info) {
    const GameManager::Data& game = GameManager::data();
    info.Find("floorinfo").SetText(Format(Language::Get("info_47"), game.dreamlvl));
    info.Find("Killinfo").SetText(Format(Language::Get("info_50"), game.monsterKilled));
    info.Find("Damageinfo").SetText(Format(Language::Get("info_52"), game.damageDeal));
    info.Find("lvlinfo").SetText(Format(Language::Get("info_54"), DungeonManager::data().hero->H_Lvl));
}

void ListLoot(const Node& page) {
    const Node list = ClearList(ListContent(page));
    AddRewards(list, DungeonManager::data().D_equips);
    AddRewards(list, GameManager::RunResult().bringBackItems);
    // The first child is not counted, just as the reveal skips it: 11 children make 10 cells and
    // the cat stays, 12 make 11 and it goes. A first-clear reward hides it whatever the count.
    const bool has_room =
        list.ChildCount() - 1 <= kMostCellsAboveCat && GameManager::RunResult().firstClearItems.empty();
    page.Find("Cat").SetActive(has_room);
}

// With a reward the foot of the loot list moves from 247 up to 775. The reward's own list is
// cleared even when it is empty, so nothing stays from an earlier run. Its cells take no part in
// the reveal, which walks only the loot list.
void ListFirstClearReward(const Node& page) {
    const auto& reward = GameManager::RunResult().firstClearItems;
    page.Find("ScrollView").SetOffsets({0, reward.empty() ? kListFoot : kListFootOverFirstClear}, {0, kListTop});
    AddRewards(ClearList(page.Find("FirstPass").SetActive(!reward.empty()).Find("Viewport/Content")), reward);
}

void AskToDouble() {
    ViewManager::PopUpYesOrNo(Format(Language::Get("info_290"), kDoubleLootPrice), GameManager::ConfirmResultDoubled);
}

void BindButtons(const Node& page) {
    page.Find("NextBtn").OnClick(GameManager::ConfirmResult);
    ShowPrice(page.Find("KeepAll").OnClick(AskToDouble).Find("Price"), Currency::Gem, kDoubleLootPrice);
    page.Find("AdBtn").SetText(Language::Get(kCoinId) + " x2").OnClick(GameManager::ConfirmResultWithVideo);
}

/// Reveals the cells from `index` on, one after another.
void ItemAppear(const Node& list, int index) {
    // Ends the chain. A list without loot has only its first child, so the call with index 1 stops
    // here at once.
    if (index >= list.ChildCount()) return;
    // Each cell waits for the punch of the one before it, so ten cells take about 2 seconds.
    list.Child(index).Show().PunchScale(kCellPunch, kCellSeconds).OnComplete([=] { ItemAppear(list, index + 1); });
}

void SlideRecordsIn(const Node& info) {
    for (const char* record : {"floorinfo", "Killinfo", "Damageinfo", "lvlinfo"})
        info.Find(record).TweenAnchorX(0, kRecordSlideSeconds);
}

void LoopFrames(const Node& image, const std::string& path, int frames) {
    image.Run(ViewManager::newSpritePlayer(path, frames, image, {}, true));
}

/// `result`, "Success" or "Fail", picks the banner and the medal.
void Animation(const Node& page, const std::string& result) {
    const Node list = ListContent(page.Show());
    // This hides the first child too, and as the reveal starts at index 1, that one stays hidden.
    for (const Node& cell : list.Children()) cell.Hide();

    const std::string folder = "Animation/Summary/" + result;
    // A loop left from an earlier showing is stopped first; otherwise two players would set frames
    // on the same node.
    const Node info = page.Find("InfoPanel").StopSequences();
    LoopFrames(info, folder + "/方背景/bg", kBannerFrames);
    info.KillTweens().SetAlpha(0).TweenAlpha(1, kBannerFadeSeconds).OnComplete([info] { SlideRecordsIn(info); });

    const Node medal = info.Find("Image").StopSequences();
    // The medal has separate frames for entry and loop, so the loop may start only when the 12
    // entry frames are through.
    const Action on_arrival = [=] {
        ItemAppear(list, 1);
        LoopFrames(medal, folder + "/圆背景_循环/bg", kMedalLoopFrames);
    };
    medal.Run(ViewManager::newSpritePlayer(folder + "/圆背景_出现/bg", kMedalEntryFrames, medal, on_arrival));
}

void OpenResultPage(const Node& page, const std::string& result) {
    ViewManager::UpdateAllTagUI();
    Port<BattleView>().ClearTargetButton();
    WriteRecords(page.Find("InfoPanel"));
    ListLoot(page);
    BindButtons(page);
    Animation(page, result);
}

}  // namespace

// Only a win shows the best floor and the first-clear reward. Both are written before the shared
// routine shows the page.
void OpenSummaryPage() {
    const Node page = FindWindow("SummaryPage");
    page.Find("InfoPanel/history").SetText(Format(Language::Get("info_49"), BestFloor()));
    ListFirstClearReward(page);
    OpenResultPage(page, "Success");
}

void OpenLosePage() {
    CloseFightWindows();
    OpenResultPage(FindWindow("LosePage"), "Fail");
}

void AD_triple_candle(double coins, const Action& then) {
    const Node panel = PopOpen(FindWindow("AdsPanel"));
    panel.Find("frame/candle/num").SetText("x " + NumberText(coins));
    panel.Find("Yes/candle/num").SetText("x " + NumberText(coins * 3));

    const Action close = [panel, then] { PopClose(panel, then); };
    const Action triple = [coins, close] {
        // The result already holds the coins once, so only twice as many are added: 50 become 50 +
        // 100 = 150, the number shown on the Yes button.
        GameManager::AddCoinsToResult(coins * 2);
        close();
    };
    // The panel closes from within the reward's callback, after the coins are added, so `then`
    // already finds the tripled result.
    panel.Find("Yes").OnClick([triple] { GameManager::ShowRewardAd(triple); });
    panel.Find("No").OnClick(close);
}

}  // namespace ViewDungeon
