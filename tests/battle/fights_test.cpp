/*
 * Fights whole battles, mostly on a staged arena and at the end with the game's own tables, and
 * checks line-ups, strength, rewards and endings. The fixture's tests enter a room with
 * EnterArenaRoom, let FightItOut, StartFighting or PassTime carry the fight on, and then read the
 * run's data and what Panels caught. The last test has no fixture: it calls the managers' Init
 * functions, builds its room by hand and moves time itself. Battle and run are global state, so
 * room and party have to stand before a fight starts.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "battle/action_loops.h"
#include "battle/buffs.h"
#include "battle/scheduler.h"
#include "battle/setup.h"
#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "core/table.h"
#include "devtools/debug_flags.h"
#include "dungeon/gamble.h"
#include "dungeon/monsters.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "economy/drops.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"
#include "heroes/equip_catalogue.h"
#include "items/item_catalogue.h"
#include "support/arena.h"
#include "support/sandbox.h"
#include "support/staged_fight.h"

namespace {

using enum RoomType;
using namespace GameManager;
using testing::ElementsAre;

// Takes the place of two screens and keeps what they are told. The gains and the choice are those
// of the latest call, whereas waves gathers the texts in order, so that a test can check the whole
// sequence.
struct Panels : RunPanelsView, DungeonPageView {
    RunGains gains;
    RunChoice choice;
    std::vector<std::string> waves;

    void BattleWinPanel(const RunGains& won) override { gains = won; }
    void DungeonChoosePanel(const RunChoice& offered, bool, bool) override { choice = offered; }
    void UpdateWaveNum(const std::string& text) override { waves.push_back(text); }
};

class Fights : public testing::Test {
protected:
    Fights() {
        Plug<RunPanelsView>(panels);
        Plug<DungeonPageView>(panels);
        LoadArenaTables();
    }

    static std::vector<std::string> MonsterIds() {
        std::vector<std::string> ids;
        for (const Fighter& monster : Occupants(battle().monstersInBattle)) ids.push_back(monster->MonsterID);
        return ids;
    }

    // Initialised before the constructor's body runs, although declared below it, so Plug is
    // handed a finished object.
    const std::shared_ptr<Panels> panels = std::make_shared<Panels>();
};

TEST_F(Fights, StrengthGrowsWithFloorGroupAndDifficulty) {
    EXPECT_NEAR(GetMonsterStatsIndex({1, 1}, MonsterGroup::Ordinary, 1), 1.1 * 19.3 / 13, 1e-12);
    data().curHard = 2;
    EXPECT_NEAR(GetMonsterStatsIndex({2, 3}, MonsterGroup::Boss, 10), 3.8 * (206.4 + 18.72 + 11) / 13, 1e-12);
}

TEST_F(Fights, EscortsComeWithDepth) {
    struct Case {
        RoomType room;
        int floor;
        const char* leader;
        std::set<int> counts;
    };
    const Case cases[] = {
        {MonsterRoom, 4, "Mon_0", {1}}, {MonsterRoom, 5, "Mon_0", {1, 2}}, {MonsterRoom, 9, "Mon_0", {1, 2, 3}},
        {EliteRoom, 3, "Mon_1", {1}},   {BossRoom, 4, "Mon_9", {1, 2, 3}}, {BossRoom, 10, "Mon_767", {1}},
    };
    for (const auto& [room, floor, leader, counts] : cases) {
        // The number of monsters is drawn at random, so forty entries gather the counts that turn
        // up. Comparing sets checks both ways: on floor 5 a monster room has to show 1 and 2, and
        // a single 3 would fail.
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            EnterArenaRoom(room, floor, 10, leader);
            seen.insert(battle().monsters_num);
        }
        EXPECT_EQ(seen, counts) << EnumName(room) << " on floor " << floor;
    }
}

TEST_F(Fights, ABossBringsItsOwnEscortsAndDollsStartOnTheirOwnFuel) {
    EnterArenaRoom(BossRoom, 10, 10, "Mon_11");
    MusterAutoParty();
    // The 99 is fuel left over, which StartFighting has to replace with the doll's fuel_start of
    // 15.
    const Fighter doll = DungeonManager::data().dollsOnBat[0];
    doll->skillfuel = 99;
    doll->fuel_start = 15;
    doll->SPE = 0;
    AddBuff(*doll, "", BuffType::DmgInc, 3, 2);
    StartFighting(BossRoom);
    EXPECT_THAT(MonsterIds(), ElementsAre("Mon_11", "Mon_772", "Mon_773"));
    EXPECT_EQ(doll->skillfuel, 15);
    // The dolls keep their buffs from one fight to the next, all run long.
    EXPECT_EQ(doll->buffList.size(), 1u);

    EnterArenaRoom(BossRoom, 10, 10, "Mon_10");
    StartFighting(BossRoom);
    EXPECT_THAT(MonsterIds(), ElementsAre("Mon_10", "Mon_770", "Mon_770"));
}

TEST_F(Fights, LargerMonstersStandInFront) {
    // Mon_1 is small, Mon_0 middling and Mon_2 large; the result names the slots that they came from.
    const auto order = [](RoomType room, std::string_view numbers) {
        MonsterSlots slots;
        for (size_t i = 0; i < numbers.size(); ++i) {
            slots[i] = New<HeroInDungeon>();
            slots[i]->MonsterID = std::string("Mon_") + numbers[i];
            // The letter marks the starting slot: for "02" the middling monster is a and the large
            // one b, so "ba" means that the large one has moved ahead.
            slots[i]->Name = std::string(1, "abc"[i]);
        }
        ExchangeMonsterTransform(slots, room);
        std::string names;
        for (const Fighter& monster : Occupants(slots)) names += monster->Name;
        return names;
    };
    // Monsters of equal size need not keep their order: "002" swaps the outer two and gives "cba".
    // In a boss room the leader keeps its place even before a larger escort and the escorts alone
    // are sorted, so "210" gives "acb". An elite room is left as it was.
    const std::tuple<RoomType, const char*, const char*> cases[] = {
        {MonsterRoom, "02", "ba"},   {MonsterRoom, "012", "cab"}, {MonsterRoom, "001", "abc"},
        {MonsterRoom, "002", "cba"}, {MonsterRoom, "020", "bca"}, {MonsterRoom, "011", "acb"},
        {MonsterRoom, "000", "abc"}, {BossRoom, "02", "ab"},      {BossRoom, "210", "acb"},
        {EliteRoom, "012", "abc"},
    };
    for (const auto& [room, numbers, expected] : cases) EXPECT_EQ(order(room, numbers), expected) << numbers;
}

TEST_F(Fights, AWinPaysSanityExperienceAndPoints) {
    debug().debug_winFight = true;
    EnterArenaRoom(BossRoom, 2, 10, "Mon_9");
    DungeonManager::Data& run = DungeonManager::data();
    DataManager::CurHero().Level = 2;
    run.hero->H_Lvl = 4;
    run.hero->BlessList.push_back(New<Bless>("Event_300attr", -1));
    run.D_TalentNote[kBoostNote] = 0;
    battle().monster_lv = 6;
    ASSERT_TRUE(FightItOut());

    // The boss room has become a blessing room by then, so the ordinary strength of 1.4 × 21.7 / 13 counts.
    EXPECT_EQ(DungeonManager::GetCurRoom()->type, BuffRoom);
    EXPECT_EQ(panels->gains.exp, 98 * 2);
    EXPECT_EQ(run.hero->H_Lvl, 5);
    // Of the 196 points won, the step from level 4 to level 5 uses up 120, and the other 76 carry
    // over.
    EXPECT_EQ(run.hero->H_exp, 196 - 120);
    EXPECT_EQ(panels->gains.attribute_points, 10 + 5);
    EXPECT_EQ(run.D_san, 18);
    EXPECT_TRUE(run.hero->BlessList.empty());
}

TEST_F(Fights, TheLastWaveWinsTheRun) {
    EnterArenaRoom(WaveRoom, 1, 5000, "Mon_9");
    MusterAutoParty();
    ASSERT_TRUE(FightItOut());
    EXPECT_THAT(panels->waves, ElementsAre("1/3", "2/3", "3/3"));
    // A wave room cannot be fled, so no later wave offers a chance of it either.
    EXPECT_EQ(DungeonManager::data().D_run_R, 0);
    EXPECT_FALSE(DataManager::data().inDungeon);
    EXPECT_TRUE(DungeonManager::data().D_ending.won);
}

TEST_F(Fights, AFallenPartyWithADieMayGambleAndFightOn) {
    EnterArenaRoom(BossRoom, 10, 1, "Mon_9");
    data().autoBattle = true;
    // With a die in the bag, defeat does not end the run at once: on_right is offered first.
    DungeonManager::data().D_items.push_back(New<Item>(kDieItem, 1, ItemType::Special, 1));
    ASSERT_TRUE(FightItOut());
    EXPECT_TRUE(DataManager::data().inDungeon);
    ASSERT_TRUE(panels->choice.on_right);

    // Without the die no second gamble can follow, so losing the resumed fight ends the run.
    DungeonManager::data().D_items.clear();
    Gamble_win();
    EXPECT_TRUE(battle().fighting);
    PassTime(3600);
    EXPECT_FALSE(DataManager::data().inDungeon);
}

TEST_F(Fights, AutoFightsAllEndSoundlyAndASeedRepeatsItself) {
    const auto fight = [](RoomType room, const char* leader, int seed) {
        const auto log = std::make_shared<FightLog>();
        // A fresh log for each fight keeps the two runs of a seed apart. The seed is set before
        // the room is entered, because the line-up is drawn at random too.
        Plug<BattleView>(log);
        Random::Seed(seed);
        // The remainder is taken before the shift, so seed 7 means floor 8 and 20 << 2 = 80.
        EnterArenaRoom(room, 1 + seed % 10, 20 << seed % 5, leader);
        MusterAutoParty();
        EXPECT_TRUE(FightItOut());
        for (const Fighter& unit : log->actors) {
            // One sum covers all the figures, since a NaN or an infinity in any term leaves the
            // sum not finite.
            EXPECT_TRUE(std::isfinite(unit->HP + unit->MP + unit->SPE + unit->P_DEF + unit->M_DEF + unit->skillfuel));
        }
        return log->floated;
    };
    const std::pair<RoomType, const char*> rooms[] = {
        {MonsterRoom, "Mon_2"}, {EvilTreatureRoom, "Mon_0"}, {EliteRoom, "Mon_1"},
        {WaveRoom, "Mon_9"},    {BossRoom, "Mon_9"},         {BossRoom, "Mon_10"},
        {BossRoom, "Mon_11"},   {BossRoom, "Mon_765"},       {BossRoom, "Mon_767"},
    };
    for (const auto& [room, leader] : rooms) {
        for (int seed = 0; seed < 15; ++seed) {
            SCOPED_TRACE(EnumName(room) + " " + leader + " " + std::to_string(seed));
            const std::vector<std::string> first = fight(room, leader, seed);
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(fight(room, leader, seed), first);
        }
    }
}

// The game's own monsters, with their own loops and summons, against a weak, a fair and a strong hero.
TEST(ShippedMonsters, EachFightsToAnEnd) {
    const auto log = std::make_shared<FightLog>();
    Plug<BattleView>(log);
    DataManager::Init();
    for (const auto init : {RewardManager::Init, DungeonManager::Init, SkillManager::Init, MonsterManager::Init,
                            ActLoopManager::Init, EquipManager::Init, ItemManager::Init}) {
        init();
    }
    size_t turns = 0;
    size_t fights = 0;
    for (const Row& row : DataManager::LoadCSV("CSV/Monster")) {
        for (const RoomType room : {MonsterRoom, EvilTreatureRoom, EliteRoom, BossRoom}) {
            for (int seed = 0; seed < 3; ++seed) {
                SCOPED_TRACE(row.key() + " " + EnumName(room) + " " + std::to_string(seed));
                Random::Seed(seed);
                data().dreamID = "Dungeon_9";
                data().dreamlvl = 4;
                DataManager::data().inDungeon = 1;
                // Clears what the previous fight left in the run and binds the reference to that
                // same global object.
                DungeonManager::Data& run = DungeonManager::data() = {};
                const Ref<Room> at = run.levelMap[run.D_playerPos] = New<Room>(room);
                at->info = row.key();
                // Seeds 0, 1 and 2 give 20, 80 and 320 points: the weak, the fair and the strong
                // hero.
                for (const AttrType attribute : kAttrTypes) run.Attribute(attribute) = 20 << (2 * seed);
                DungeonManager::UpdateHeroStatus(true);
                run.UnitRoundTime = run.hero->SPE;
                InitMonster(room, at->info);
                MusterAutoParty();
                log->actors.clear();
                StartFighting(room);
                Frame::Advance(3600);
                EXPECT_FALSE(battle().fighting);
                for (const Fighter& unit : log->actors) {
                    EXPECT_TRUE(std::isfinite(unit->HP + unit->MP + unit->SPE + unit->P_ATK + unit->M_ATK +
                                              unit->P_DEF + unit->M_DEF + unit->skillfuel));
                }
                // Called even when the check above has failed, so that a fight still going does
                // not run on into the next one.
                StopFighting();
                turns += log->actors.size();
                ++fights;
            }
        }
    }
    // They were fought, not cut short.
    EXPECT_GT(turns, 4 * fights);
}

}  // namespace
