/*
 * Runs an endless show fight on the battle state that real fights use. InitBattleGround fills both
 * sides, then starts two sequences: one lets the fighters trade blows, the other keeps looking
 * whether the room is empty. Once it is, the party walks on and InitBattleGround runs again, which
 * closes the loop. The sequences belong to the screen's state, and Stop ends them all.
 */
#include "economy/idle/idle_battle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/monster_lineup.h"
#include "battle/setup.h"
#include "companions/doll_fighter.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "economy/idle/idle_rules.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/time/sequence.h"

namespace OfflineManager {
namespace {

using GameManager::battle;

constexpr double kMonsterStrength = 0.05;

constexpr double kSecondsBeforeAttack = 1;
constexpr double kSecondsAfterReactions = 1;
constexpr double kSecondsToFirstRoomCheck = 2;
constexpr double kSecondsBetweenRoomChecks = 1.5;
constexpr double kSecondsToNextRoom = 0.7;

struct IdleBattle {
    /// Where every room's monsters come from; drawn once.
    std::string id;
    // Drawn afresh for each new set of monsters, while id stays the same; the room's own dream is
    // what the page shows.
    IdleRoom room;
    SequenceOwner sequences;
};

IdleBattle& state() { return ScreenState<IdleBattle>(); }

IdleBattleView& view() { return Port<IdleBattleView>(); }

/// Monsters are made for the current dream and floor. For its lifetime this makes the idle room current, and then
/// puts the player's own choice back.
class VisitRoom {
public:
    // The members first hold the idle room, and the swap exchanges them with the player's values.
    // The same swap in the destructor therefore restores everything, on whatever path the scope is
    // left. Copying is forbidden because a second destructor would swap once more.
    explicit VisitRoom(const IdleRoom& room) : dream_id_(room.dream_id), floor_(room.floor) { Swap(); }
    ~VisitRoom() { Swap(); }
    VisitRoom(const VisitRoom&) = delete;
    VisitRoom& operator=(const VisitRoom&) = delete;

private:
    void Swap() {
        GameManager::Data& game = GameManager::data();
        std::swap(game.dreamID, dream_id_);
        std::swap(game.dreamlvl, floor_);
        std::swap(game.inQuestDungeon, for_quest_);
    }

    std::string dream_id_;
    int floor_;
    bool for_quest_ = false;
};

std::string DrawDream() {
    const int hard = GameManager::data().curHard;
    const auto dreams = DataManager::GetDreamIDsOfArea(Random::Range(0, DataManager::OpenAreas(hard)), hard);
    return Random::Pick(dreams);
}

IdleRoom DrawRoom(const std::string& dream_id) {
    return {dream_id, Random::Range(1, DungeonManager::GetMaxFloorOfDungeon(dream_id))};
}

/// A game whose run record was lost has a blank hero there, who could never strike a blow.
void StandInForMissingHero() {
    // Speed is the test because a fighter without it never gathers time. The status is refreshed
    // last, when all the attributes have been copied.
    if (DungeonManager::data().hero->SPE > 0) return;
    for (const AttrType attribute : kAttrTypes)
        DungeonManager::data().Attribute(attribute) = DataManager::CurHero().Attribute(attribute);
    DungeonManager::UpdateHeroStatus();
}

void InitDolls() {
    std::ranges::transform(DataManager::data().dollsTeam, DungeonManager::data().dollsOnBat.begin(),
                           DollManager::DollinDungeon);
}

void GetHeros() {
    GameManager::InitHeros();
    // The hero starts each room at full health.
    HeroInDungeon& hero = *battle().heroesInBattle[0];
    hero.HP = hero.H_maxHp;
}

void GetMonster(const std::string& id) {
    const bool all_down = Alive_master(battle());
    // A reference, so that the room drawn below and its levels stay in the state for the view.
    IdleRoom& room = state().room;
    if (all_down) room = DrawRoom(id);

    constexpr RoomType kType = RoomType::MonsterRoom;
    // Must come after the draw, as it makes that room current, and must live to the end of the
    // function, since the monster levels are read for the current dream too.
    const VisitRoom visit(room);
    // Survivors are kept when the battle is started over; new monsters are made only when none is
    // left standing.
    if (all_down) GameManager::InitMonster(kType, DungeonManager::GetMonsterID(id, 1, kType), kMonsterStrength);
    GameManager::ExchangeMonsterTransform(battle().monstersInBattle, kType);
    for (double& level : room.monster_levels) level = DungeonManager::Get_monster_lvl();
}

// Dead is not enough: the room counts as occupied until the last fallen monster has also gone from
// the page.
bool IsRoomEmpty() { return Alive_master(battle()) && !view().ShowsAMonster(); }

/// Only the first of those who are due is seen to attack, but all their blows land together.
Sequence StartBattle() {
    while (true) {
        const std::vector<Fighter> attackers = RefreshBattleTime(battle());
        if (attackers.empty()) co_return;
        view().RefreshTimeLines();
        co_await Seconds(kSecondsBeforeAttack);
        // Looked at again because the last monster may have faded during the wait, and then nobody
        // should strike at an empty room.
        if (IsRoomEmpty()) co_return;

        view().Animate(attackers.front(), FighterAnim::Attack);
        const std::vector<Reaction> reactions = Attacktarget(battle(), attackers);
        co_await NextFrame();
        for (const Reaction& reaction : reactions) view().Animate(reaction.victim, reaction.anim);
        view().RefreshHp();
        co_await Seconds(kSecondsAfterReactions);
    }
}

// Declared ahead because the calls form a circle: InitBattleGround schedules Cheak, which leads
// through EnterNewRoom back to InitBattleGround.
void InitBattleGround();

void EnterNewRoom() {
    // Ends the blows and the repeated check, which would otherwise find the room empty again and
    // start a second walk. It has to precede After, or it would cancel the next room as well.
    Stop();
    view().WalkToNextRoom();
    state().sequences.After(kSecondsToNextRoom, InitBattleGround);
}

void Cheak() {
    if (IsRoomEmpty()) EnterNewRoom();
}

void InitBattleGround() {
    // Without this, starting over would leave the former battle running beside the new one.
    Stop();
    IdleBattle& idle = state();
    if (idle.id.empty()) idle.id = DrawDream();
    GetHeros();
    GetMonster(idle.id);
    // Time gathered in the last room is dropped, so both sides start from zero.
    battle().heroTimeline = {};
    battle().monsterTimeline = {};
    view().InitBattleground(idle.room);
    idle.sequences.Start(StartBattle());
    idle.sequences.Repeat(kSecondsToFirstRoomCheck, kSecondsBetweenRoomChecks, Cheak);
}

}  // namespace

void InitOffLinePanel() {
    // Needed although GetMonster can draw a room: it does so only when all monsters are down, and
    // survivors would otherwise be shown in a blank one.
    state().room = DrawRoom(DrawDream());
    StandInForMissingHero();
    InitDolls();
    InitBattleGround();
}

void Stop() { state().sequences.StopAll(); }

}  // namespace OfflineManager
