/*
 * Moves the player between rooms and settles what each move costs. MoveDungeon rolls a flee when
 * asked to and hands over to Step, which spends sanity, changes the position, fills an untouched
 * room, lets the page show it and saves. The move lock and the way back live in one shared Walker.
 * RollFlee uses the chance stored by UpdateRunRate, so that has to run once the monsters are set
 * up.
 */
#include "dungeon/movement.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/scheduler.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/dreams.h"
#include "dungeon/events.h"
#include "dungeon/loot.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/random.h"
#include "engine/base/state.h"

namespace {

constexpr double kLowSanity = 5;

// The flee chance, in percent: a base, the lead in levels, and luck against the monster's health.
constexpr float kBaseFleeChance = 30;
constexpr float kFleeChancePerLevel = 2;
constexpr float kWorstLevelFleeChance = -15;
constexpr float kLuckFleeChance = 50;
constexpr float kBestLuckFleeChance = 70;

struct Walker {
    bool canMove = true;
    /// The way to the room that the player came from.
    int backDir = 0;
};

int StepCost(const HeroInDungeon& hero) {
    return 1 + (hero.CheckBless("Bless_IronBody") > 0 ? 2 : 0) + (hero.CheckBless("Bless_LucCostSan") > 0 ? 1 : 0);
}

/// Gives a room its monster or its event.
void FillOnFirstVisit(Room& room) {
    const GameManager::Data& game = GameManager::data();
    switch (room.type) {
        case RoomType::MonsterRoom:
        case RoomType::EliteRoom:
        case RoomType::BossRoom:
        case RoomType::EvilTreatureRoom:
            room.info = DungeonManager::GetMonsterID(game.dreamID, game.dreamlvl, room.type);
            break;
        case RoomType::EventRoom:
            // Content at or above the count stays as it is; a lower value is drawn anew, from 0 to
            // the count minus one.
            if (room.content < kRoomEventCount) room.content = Random::Range(0, kRoomEventCount);
            break;
        default: break;
    }
}

void CheckSanity() {
    const double sanity = DungeonManager::data().D_san;
    if (sanity <= kLowSanity) Port<DungeonPageView>().DyingAnim();
    if (sanity > 0) return;
    GameManager::canMove() = false;
    Port<DungeonPageView>().No_san();
}

void Step(int dir) {
    if (!GameManager::canMove()) return;
    DungeonPageView& page = Port<DungeonPageView>();
    // A wall costs nothing: the page shakes, and the step ends before loot, sanity or the save are
    // touched.
    if (DungeonManager::GetCurRoom()->tunnelList[dir] != 1) return page.MoveAnimation(dir, true);
    if (GameManager::HasLootOnOffer()) GameManager::CollectLoot();

    DungeonManager::Data& run = DungeonManager::data();
    run.D_san -= StepCost(*run.hero);
    // A step towards +y (0) stores 2, the way back that a lucky flee takes.
    AppState<Walker>().backDir = Opposite(dir);
    run.D_playerPos = Neighbour(run.D_playerPos, dir);
    Room& room = *DungeonManager::GetCurRoom();
    // The state stays untouched while the room is filled, because the map relies on it during
    // EnterDungeonRoom; MarkRoomEntered comes after.
    if (room.state == RoomState::Untouched) FillOnFirstVisit(room);

    page.EnterDungeonRoom(dir);
    GameManager::MarkRoomEntered();
    // Has to follow the page's entry, because a redraw outside a fight can lift the move lock that
    // this check sets at zero sanity.
    CheckSanity();
    page.RefreshDungeonBackground();
    page.SetupQuickUseItem(true);
    GameManager::SaveGame();
}

// A hero of level 10 against level 12, with luck 40 against 200 health, gets 30 - 4 + 10 = 36. The
// level part stops at -15, from eight levels behind, but has no upper limit; the luck part stops
// at 70.
double FleeChanceAgainst(const HeroInDungeon& monster) {
    const DungeonManager::Data& run = DungeonManager::data();
    const auto lead = static_cast<float>(run.hero->H_Lvl - monster.H_Lvl);
    const float luck = static_cast<float>(run.D_LUC) / static_cast<float>(monster.H_maxHp);
    // In this order of arguments, no luck against no health counts as the best luck instead of NaN.
    return std::max(kFleeChancePerLevel * lead, kWorstLevelFleeChance) + kBaseFleeChance +
           std::min(kBestLuckFleeChance, kLuckFleeChance * luck);
}

}  // namespace

namespace GameManager {

bool& canMove() { return AppState<Walker>().canMove; }

void MoveDungeon(int dir, bool flee) {
    if (!flee) return Step(dir);
    if (!DungeonManager::RollFlee()) {
        ViewManager::PopUpMessage(Language::Get("info_29"));
        // A failed roll leaves the lock as it was, so during a fight this step is ignored.
        return Step(dir);
    }
    // A fight holds the lock, and without this Step would return at once.
    canMove() = true;
    Step(AppState<Walker>().backDir);
    ViewManager::PopUpMessage(Language::Get("info_28"));
    DungeonManager::data().D_san -= kFleeSanityCost;
}

void MarkRoomEntered() {
    Room& room = *DungeonManager::GetCurRoom();
    if (room.state == RoomState::Untouched) room.state = RoomState::Entered;
}

void OneStepBack() {
    StopFighting();
    canMove() = true;
    Room& room = *DungeonManager::GetCurRoom();
    // A retreat closes only an ordinary monster room; elite and boss rooms keep their state.
    if (room.type == RoomType::MonsterRoom) room.state = RoomState::Done;
    Port<DungeonPageView>().StepHeroesBack();
    Port<DungeonPageView>().RefreshDungeonRoom();
    if (DungeonManager::data().D_san > 0) return;
    canMove() = false;
    ViewManager::PopUpInfo("", Language::Get("zero_san"), [] { GameOver(false); });
}

}  // namespace GameManager

namespace DungeonManager {

bool SpendSan(int amount) {
    if (data().D_san < amount) {
        ViewManager::PopUpMessage(Language::Get("no_san"));
        return false;
    }
    data().D_san -= amount;
    return true;
}

// A ban on fleeing beats the sure-flee item, and with no monster set up the chance is 100.
void UpdateRunRate(bool no_flee) {
    const Fighter strongest = GameManager::Get_max_lvl_monster();
    if (no_flee) {
        data().D_run_R = 0;
    } else if (CheckBuffItem(kSureFleeItem) || !strongest) {
        data().D_run_R = kSureFleeChance;
    } else {
        data().D_run_R = FleeChanceAgainst(*strongest);
    }
}

// Rolls run from 0 to 99, so a chance of 36 wins on 0 to 35, 100 always wins, and 0 or less never
// does.
bool RollFlee() { return data().D_run_R > Random::Range(0, 100); }

}  // namespace DungeonManager
