/*
 * Checks the rules of walking, fleeing, rooms, events and dice during a run. The tests write their
 * preconditions straight into run(), hero() and room(), call the game's functions, then compare
 * the changed fields with what seen recorded of messages, choices and gains. Rooms, Events and
 * Dice are one fixture under three names, so they group the tests without changing their setup.
 * State carries on from step to step within a test, and many expected numbers depend on the calls
 * before them.
 */
#include "dungeon/rooms.h"

#include <tuple>

#include "battle/battle_state.h"
#include "dungeon/events.h"
#include "dungeon/gamble.h"
#include "dungeon/loot.h"
#include "dungeon/movement.h"
#include "engine/host/host.h"
#include "in_a_run.h"

namespace {

using namespace GameManager;
using testing::ElementsAre;
using Rooms = InARun;
using Events = InARun;
using Dice = InARun;

// Each tunnel is entered in both rooms, so the hero can go right from the start and left again,
// while a step left from the start meets a wall.
class Walking : public InARun {
protected:
    /// A floor of two rooms: the start, and a monster to its right.
    Walking() {
        const GridPos start = run().D_playerPos;
        run().levelMap = {};
        run().levelMap[start] = New<Room>(RoomType::EmptyRoom);
        run().levelMap[start]->tunnelList[kRight] = 1;
        run().levelMap[Neighbour(start, kRight)] = New<Room>(RoomType::MonsterRoom);
        run().levelMap[Neighbour(start, kRight)]->tunnelList[kLeft] = 1;
    }

    static constexpr int kRight = 1;
    static constexpr int kLeft = 3;
};

// Sanity is looked at before a step and paid by it, so it can fall below zero: 7 goes down to -2,
// and it is the next move that is refused. The refusal leaves the hero in the monster room, which
// is why room() still reads Mon_Boss at the end.
TEST_F(Walking, CostsSanityWarnsAndStopsAtZero) {
    run().D_san = 7;
    MoveDungeon(kLeft);
    MoveDungeon(kRight);
    EXPECT_EQ(room().info, "Mon_Feeble");
    EXPECT_THAT(seen->shown, ElementsAre("wall"));
    // A name other than the one set on entry shows whether coming back fills the room anew; it
    // must not.
    room().info = "Mon_Boss";

    hero().BlessList = {New<Bless>("Bless_IronBody", -1), New<Bless>("Bless_LucCostSan", 0)};
    MoveDungeon(kLeft);
    MoveDungeon(kRight);
    MoveDungeon(kLeft);
    EXPECT_EQ(run().D_san, -2);
    EXPECT_EQ(room().info, "Mon_Boss");
    EXPECT_THAT(seen->shown, ElementsAre("wall", "warning", "warning", "no sanity"));
}

// The two moves pay 2 * 40 = 80 between them; a package picked up again on the way back would make
// it 160.
TEST_F(Walking, PicksUpTheLootOnOfferOnce) {
    const Ref<DeliveryPackage> loot = New<DeliveryPackage>();
    loot->items = {MakeItem(kCoinId, 40)};
    OfferLoot(loot);
    DoubleLootOnOffer();
    MoveDungeon(kRight);
    MoveDungeon(kLeft);
    EXPECT_EQ(run().D_coins, 80);
}

TEST_F(Walking, FleeChanceFollowsLevelsAndLuck) {
    const auto monster = New<HeroInDungeon>();
    monster->H_Lvl = 11;
    monster->H_maxHp = 100;
    battle().monstersInBattle = {monster};
    // The last case puts the hero level with the monster at 11 and luck at 1000, so its 100 shows
    // the ceiling. That luck stays set for the flight below.
    for (const auto& [level, luck, chance] : {std::tuple{1, 0, 15}, {31, 50, 95}, {11, 1000, 100}}) {
        hero().H_Lvl = level;
        run().D_LUC = luck;
        DungeonManager::UpdateRunRate(false);
        EXPECT_EQ(run().D_run_R, chance);
    }

    MoveDungeon(kRight);
    canMove() = false;
    // The second argument makes the move a flight: no tunnel leads right from the monster room,
    // yet the hero lands on the start, even while canMove() is false.
    MoveDungeon(kRight, true);
    EXPECT_EQ(run().D_playerPos, DungeonManager::kStartRoom);
    EXPECT_EQ(run().D_san, 15 - 1 - 1 - 3);
}

TEST_F(Walking, ARetreatUsesUpOnlyACommonMonsterAndNeedsSanity) {
    for (const RoomType type : {RoomType::BossRoom, RoomType::MonsterRoom}) {
        StandIn(type);
        canMove() = false;
        OneStepBack();
        EXPECT_TRUE(canMove());
        EXPECT_EQ(room().state == RoomState::Done, type == RoomType::MonsterRoom);
    }
    // The loop leaves canMove() true, so the false below is set by OneStepBack() itself when there
    // is no sanity left.
    run().D_san = 0;
    OneStepBack();
    EXPECT_FALSE(canMove());
    EXPECT_EQ(seen->infos, std::vector{Language::Get("zero_san")});
}

TEST_F(Rooms, OfBossesAndWavesCannotBeFled) {
    // The one item is carried through the two refusing rooms before the elite room. Sanity ends at
    // 12, three below the 15 that the flight test above counts from, so the refusals cost none.
    Carry(kSureFleeItem, 1);
    room().info = "Mon_Feeble";
    for (const RoomType type : {RoomType::BossRoom, RoomType::WaveRoom, RoomType::EliteRoom}) {
        StandIn(type, 1);
        PrepareRoomFight();
        EXPECT_EQ(FleeFromRoom(), type == RoomType::EliteRoom);
        EXPECT_EQ(BlocksTheWay(room()), type != RoomType::EliteRoom);
    }
    EXPECT_EQ(run().D_san, 12);
}

// Exactly 10 sanity is enough and is spent to zero, while 9 is refused. The material box opens
// even at -1.
TEST_F(Rooms, ChestsOpenOnceAndOnlyForTheirSanity) {
    StandIn(RoomType::EvilTreatureRoom);
    run().D_san = 9;
    EXPECT_FALSE(PayForCursedChest());
    run().D_san = 10;
    EXPECT_TRUE(PayForCursedChest());
    EXPECT_EQ(run().D_san, 0);

    StandIn(RoomType::MatBoxRoom);
    run().D_san = -1;
    EXPECT_TRUE(OpenMaterialBox());
    EXPECT_FALSE(OpenMaterialBox());
}

TEST_F(Rooms, ACampfireAlwaysGivesAtLeastThePlainRest) {
    const std::tuple<bool, bool, double, double, int> cases[] = {
        // online, video loads, health, sanity, videos left
        {false, true, 30, 5, 3},
        {true, false, 30, 5, 3},
        {true, true, 50, 10, 2},
    };
    // The loop does not reset the number of videos, so the case that uses one up stands last.
    for (const auto& [online, loads, health, sanity, videos] : cases) {
        StandIn(RoomType::CampfireRoom);
        hero().H_maxHp = 100;
        hero().HP = 10;
        run().D_san = 0;
        Host::behaviour().network_reachable = online;
        Host::behaviour().adverts_load = loads;
        // This rest comes before the hero sits down and must do nothing, as must one asked for
        // after a rest was taken. A plain rest is worth 20 health, so a second one would show 50
        // instead of 30; the video's is worth 40, from 10 to 50.
        RestAtCampfire();
        EXPECT_TRUE(SitByCampfire());
        EXPECT_FALSE(SitByCampfire());
        RestAtCampfireWithVideo({});
        PassTime(1);
        RestAtCampfire();
        EXPECT_EQ(hero().HP, health);
        EXPECT_EQ(hero().MP, hero().H_maxMp);
        EXPECT_EQ(run().D_san, sanity);
        EXPECT_EQ(game().FireNumOfFreeAd, videos);
    }
}

TEST_F(Rooms, ACampfireIsUsedUpBeforeTheRestIsChosen) {
    StandIn(RoomType::CampfireRoom);
    hero().HP = 10;
    // As the run was saved on the way in.
    SaveGame();
    PassTime(0);
    SitByCampfire();
    // No save is asked for after the sitting, so the Done that is read back must have been stored
    // by SitByCampfire().
    RestartWithSmallDreams();
    EXPECT_EQ(room().state, RoomState::Done);
    EXPECT_FALSE(SitByCampfire());
    RestAtCampfire();
    EXPECT_EQ(hero().HP, 10);
}

TEST_F(Rooms, StairsTappedTwiceLeadDownOnce) {
    StandIn(RoomType::ExitRoom);
    TakeStairs();
    TakeStairs();
    EXPECT_THAT(seen->shown, ElementsAre("curtain"));
}

TEST_F(Events, EachHasItsPriceAndItsEffect) {
    // Each event starts from 15 of 100 health, 5 of 50 mana, 20 sanity and 100 coins. Event 4
    // halves the health, 15 to 7 rounded down, and brings sanity to 40; event 3 takes the 100
    // coins for 5 sanity. Events 8 and 9 raise the level and have their own test.
    const std::tuple<int, double, double, double, double> cases[] = {
        // event, health, mana, sanity, coins
        {0, 100, 5, 15, 100}, {1, 35, 5, 18, 100}, {2, 65, 5, 17, 100}, {3, 15, 5, 25, 0},    {4, 7, 5, 40, 100},
        {5, 15, 50, 15, 100}, {6, 10, 5, 20, 100}, {7, 15, 2, 20, 100}, {10, 15, 5, 15, 100}, {11, 15, 5, 20, 100},
    };
    for (const auto& [event, health, mana, sanity, coins] : cases) {
        SCOPED_TRACE(event);
        std::tie(hero().HP, hero().H_maxHp, hero().MP, hero().H_maxMp) = std::tuple(15, 100, 5, 50);
        std::tie(run().D_san, run().D_coins) = std::tuple(20, 100);
        // Cleared so that the choice of the event before cannot be run again.
        seen->choice = {};
        StandIn(RoomType::EventRoom, event);
        TurnEventCard();
        ::Run(seen->choice.on_right);
        EXPECT_EQ(std::tie(hero().HP, hero().MP, run().D_san, run().D_coins), std::tie(health, mana, sanity, coins));
        EXPECT_TRUE(canMove());
    }
    EXPECT_EQ(hero().CheckBless("Event_300attr"), 1);
}

TEST_F(Events, RaiseTheLevelOnlyToTheCap) {
    // Sanity is set before the card is turned, because turning it settles whether the choice is
    // affordable.
    const auto offer = [](int event, double sanity) {
        run().D_san = sanity;
        StandIn(RoomType::EventRoom, event);
        TurnEventCard();
    };
    offer(9, 7);
    EXPECT_FALSE(seen->affordable);

    hero().H_exp = 12;
    offer(8, 4);
    seen->choice.on_right();
    EXPECT_EQ(hero().H_Lvl, 5);
    EXPECT_EQ(hero().H_exp, 0);
    EXPECT_EQ(seen->gains.levels, 4);
    EXPECT_EQ(seen->gains.attribute_points, 40);

    // At level 5 this event raises nothing more: it answers with a toast and leaves the 8 sanity
    // unspent.
    offer(9, 8);
    seen->choice.on_right();
    EXPECT_EQ(run().D_san, 8);
    EXPECT_THAT(seen->toasts, ElementsAre(Language::Get("info_48")));
}

// With luck fixed, the blessing wins the first throw and is used up by it. The second throw is
// then a tie, which counts as lost, and each throw has taken one of the two dice.
TEST_F(Dice, ATieLosesAndALoadedDieHelpsOnce) {
    Carry(kDieItem, 2);
    hero().BlessList = {New<Bless>("Bless_Dice6", 0)};
    FixLuck(0.5);
    EXPECT_TRUE(ThrowOwnDie().Won());
    GamblePlay();
    EXPECT_THAT(seen->shown, ElementsAre("second throw"));
    EXPECT_EQ(Carried(kDieItem), 0);
}

}  // namespace
