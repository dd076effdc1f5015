#include "battle/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/action.h"
#include "battle/action_loops.h"
#include "battle/damage.h"
#include "battle/hero_turn.h"
#include "battle/kills.h"
#include "battle/outcome.h"
#include "battle/show.h"
#include "battle/threat.h"
#include "devtools/debug_flags.h"
#include "dungeon/results.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/state.h"

namespace GameManager {
namespace {

// The pause before a turn, in seconds. The timelines advance by the true wait, however long it is shown.
constexpr double kShortestPause = 0.2;
constexpr double kLongestPause = 2;
// Even a fighter robbed of all speed gets its turn in the end.
constexpr double kLowestSpeed = 0.001;

struct Turn {
    Fighter actor;
    double wait = std::numeric_limits<double>::infinity();
};

double SpeedOf(const HeroInDungeon& unit) { return std::max(unit.SPE, kLowestSpeed); }

// Visits the living with their timelines, the hero's side first.
template <class Visit>
void ForEachTimeline(Visit visit) {
    BattleState& state = battle();
    for (int i = 0; i < kHeroSlots; ++i) {
        if (Battle_isAlive(state.heroesInBattle[i])) visit(state.heroesInBattle[i], state.heroTimeline[i]);
    }
    for (int i = 0; i < kMonsterSlots; ++i) {
        if (Battle_isAlive(state.monstersInBattle[i])) visit(state.monstersInBattle[i], state.monsterTimeline[i]);
    }
}

double HeroWaitFactor() {
    return (DungeonManager::IfHaveDreamItem("DItem_12") ? 0.5 : 1) *
           (DungeonManager::IfHaveDreamItem("DItem_13") ? 2 : 1);
}

// A tie goes to whoever is visited first.
Turn AdvanceToNextTurn() {
    Turn next;
    ForEachTimeline([&next](const Fighter& unit, double time) {
        double wait = (DungeonManager::data().UnitRoundTime - time) / SpeedOf(*unit);
        if (unit == battle().heroesInBattle[0]) wait *= HeroWaitFactor();
        if (!next.actor || wait < next.wait) next = {unit, wait};
    });
    next.wait = std::max(next.wait, 0.0);
    ForEachTimeline([&next](const Fighter& unit, double& time) {
        time = unit == next.actor ? 0 : time + next.wait * SpeedOf(*unit);
    });
    return next;
}

// DollSkill_5. Each doll's gauge is set from the healer's as it then stands, so those behind it gain twice.
void MendParty(const HeroInDungeon& healer, int level) {
    const double heal = std::trunc(healer.M_ATK * (0.15 + 0.05 * level));
    for (const Fighter& unit : battle().heroesInBattle) {
        if (!Battle_isAlive(unit)) continue;
        Battle_ChangeHP(unit, heal);
        if (unit != battle().heroesInBattle[0]) unit->skillfuel = std::min(healer.skillfuel + level + 5, kMaxFuel);
    }
}

Ref<BattleEvent> BeginDollTurn(const Fighter& doll) {
    AddFuel(*doll, doll->fuel_recov);
    if (const Ref<Skill> mending = doll->GetSkillWithID(SkillType::DollSkill_5)) MendParty(*doll, mending->level);
    return MakeBattleEvent(doll, BattleMsg::kAttack);
}

Ref<BattleEvent> BeginMonsterTurn(const Fighter& monster) {
    const Ref<Skill> skill = ActLoopManager::GetActionSkill(ActLoopManager::GetNextAction(*monster));
    ++monster->round;
    const bool summons = skill && skill->id == SkillType::Skill_Abhoth;
    if (!skill || (summons && Get_monster_onbat_num() == kMonsterSlots)) {
        return MakeBattleEvent(monster, BattleMsg::kAttack);
    }
    Ref<BattleEvent> event = MakeSkillEvent(monster, skill);
    // Aimed now, so that no taunt draws a skill away.
    if (!summons) event->takers->push_back(Battle_GetATarget(battle().heroesInBattle, TargetSearch::ByThreat));
    return event;
}

void StartNextTurn() {
    const auto [actor, wait] = AdvanceToNextTurn();
    const double pause = debug().debug_speedup ? 0 : std::clamp(wait, kShortestPause, kLongestPause);
    Port<BattleView>().RefreshBattleTimeLine(actor, pause);
    if (actor == battle().heroesInBattle[0]) {
        battle().sequences.Start(PlayerTurn(pause, false));
    } else {
        ActionActivator(IsMonster(actor) ? BeginMonsterTurn(actor) : BeginDollTurn(actor), ActionOrigin::Turn, pause);
    }
}

void RunQueuedEvent() {
    Ref<BattleEvent> event = std::move(battle().eventList.front());
    battle().eventList.pop_front();
    ActionActivator(std::move(event), ActionOrigin::Return);
}

}  // namespace

void StartOneRoundBattle() {
    BattleState& state = battle();
    // A dialogue that was to resume the fight may close after the player has given up.
    if (!state.fighting) return;
    if (debug().debug_winFight) state.monstersInBattle = {};
    BuryDeadMonsters();
    RedrawBattle();

    if (std::ranges::none_of(state.monstersInBattle, Battle_isAlive)) {
        WinFight();
    } else if (std::ranges::none_of(state.heroesInBattle, Battle_isAlive)) {
        LoseFight();
    } else if (!state.eventList.empty()) {
        RunQueuedEvent();
    } else if (std::exchange(state.doll_skill, false)) {
        state.sequences.Start(PlayerTurn(0, true));
    } else {
        StartNextTurn();
    }
}

void StopFighting() {
    BattleState& state = battle();
    state.fighting = false;
    state.sequences.StopAll();
    state.eventList.clear();
    CloseHeroChoice();
    for (int slot = 0; slot < kMonsterSlots; ++slot) StopShakes(slot);
}

void GameOver(bool won) {
    StopFighting();
    EndRun(won);
}

}  // namespace GameManager
