// Commands that bring up the rewards of the open run without the fights and floors that would earn them.

#include "dungeon/attribute_points.h"
#include "dungeon/loot.h"
#include "dungeon/ports.h"
#include "dungeon/results.h"
#include "dungeon_view/panels/results/result_page.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "support/play/commands.h"

namespace {

using Args = const Arguments&;

// Shows the panel of a won fight with made-up gains. The levels come from the script, and the
// attribute points follow from them by the game's own rule.
void ShowFightWon(Driver&, Args args) {
    RunGains gains;
    gains.sanity = 3;
    gains.exp = 125;
    gains.levels = args.Whole(0);
    gains.attribute_points = AttributePoints::EarnedBy(gains.levels);
    gains.loot = GameManager::GetTreature(RoomType::BossRoom);
    // The panel tells of levels gained, so the hero's record is raised by as many to agree with
    // it.
    DungeonManager::data().hero->H_Lvl += gains.levels;
    Port<RunPanelsView>().BattleWinPanel(gains);
}

void RigChance(Driver&, Args args) {
    if (args.Word(0) == "off") return Random::Seed(1);
    std::vector<double> places;
    for (size_t i = 0; i < args.Count(); ++i) places.push_back(args.Number(i));
    // The places are used in turn and then from the start again: "0.1 0.9" gives 0.1, 0.9, 0.1 and
    // so on. The lambda owns the list and the counter, so it goes on working after this command
    // has returned.
    Random::Script([places, draw = size_t{0}]() mutable { return places[draw++ % places.size()]; });
}

}  // namespace

// The two commands for a run's end call the game's own EndRun instead of opening a page
// themselves.
void AddRewardShowings(Commands& commands) {
    commands.insert({
        {"rig", RigChance},
        {"show fight-won", ShowFightWon},
        {"show run-won", [](Driver&, Args) { GameManager::EndRun(true); }},
        {"show run-lost", [](Driver&, Args) { GameManager::EndRun(false); }},
        {"show coin-offer", [](Driver&, Args args) { ViewDungeon::AD_triple_candle(args.Number(0)); }},
    });
}
