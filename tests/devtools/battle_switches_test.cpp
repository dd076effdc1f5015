/*
 * Runs real fights with the debug switches on and then off, so that each switch is shown to make
 * the difference. The switches are shared state that the battle code consults, which is why they
 * are set before the blow or the room.
 */
#include <memory>

#include "battle/battle_view.h"
#include "battle/damage.h"
#include "devtools/debug_flags.h"
#include "dungeon/run.h"
#include "engine/base/state.h"
#include "support/arena.h"
#include "support/sandbox.h"

namespace {

TEST(BattleSwitches, ImmuteUndoesEvenAKillingBlow) {
    LoadArenaTables();
    EnterArenaRoom(RoomType::MonsterRoom, 1, 10, "Mon_0");
    const Fighter hero = DungeonManager::data().hero;
    // The immune pass goes first because it leaves the hero at full health for the pass that
    // kills.
    for (const bool immute : {true, false}) {
        GameManager::debug().debug_immute = immute;
        GameManager::Battle_ChangeHP(hero, -hero->H_maxHp, DamageType::True, {}, nullptr);
        EXPECT_EQ(hero->HP, immute ? hero->H_maxHp : 0);
    }
}

TEST(BattleSwitches, SpeedupTakesOutThePausesBetweenTurns) {
    struct Timeline : BattleView {
        double paused = 0;
        void RefreshBattleTimeLine(const Fighter&, double pause) override { paused += pause; }
    };
    LoadArenaTables();
    for (const bool speedup : {true, false}) {
        // A new timeline for each pass starts the sum of pauses at zero.
        const auto timeline = std::make_shared<Timeline>();
        Plug<BattleView>(timeline);
        GameManager::debug().debug_speedup = speedup;
        EnterArenaRoom(RoomType::MonsterRoom, 1, 10, "Mon_0");
        MusterAutoParty();
        ASSERT_TRUE(FightItOut());
        EXPECT_EQ(timeline->paused == 0, speedup);
    }
}

}  // namespace
