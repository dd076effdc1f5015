/*
 * Covers the start of a run and the state it sets up: energy, starting supplies, unlocked areas,
 * sweeps, the hero's status, worn gear and attribute points. The fixture has already entered a run
 * before each test body, so tests that change the supplies or the home hero call Enter again to
 * begin with them. Changes made to a run in progress reach the hero's health and buffs through
 * UpdateHeroStatus.
 */
#include "core/key_value_store.h"
#include "dungeon/attribute_points.h"
#include "dungeon/dream_items.h"
#include "dungeon/run_hero.h"
#include "in_a_run.h"

namespace {

using testing::ElementsAre;
using Entering = InARun;
using RunHero = InARun;
using LevelUp = InARun;

TEST_F(Entering, TakesEnergyOrChangesNothing) {
    // 77 is a marker. A run that really starts resets the coins to 0, as the second half shows, so
    // finding 77 again proves that the refused entry touched nothing.
    run().D_coins = 77;
    DataManager::data().energy = 2;
    GameManager::EnterDungeon(1, true);
    EXPECT_THAT(seen->toasts, ElementsAre(Language::Get("no_energy") + "!"));
    EXPECT_EQ(run().D_coins, 77);

    DataManager::data().energy = 3;
    // Floor 12 is asked for and floor 3 is entered: the requested floor is brought down into the
    // dream's range. The 3 energy are used up exactly.
    GameManager::EnterDungeon(12, true);
    EXPECT_EQ(DataManager::data().energy, 0);
    EXPECT_EQ(run().D_coins, 0);
    EXPECT_EQ(game().dreamlvl, 3);
}

TEST_F(Entering, LetsEachStartingItemActOnce) {
    // Only two Item_BA_28 are brought, so the other ten of the twelve come from the effects of the
    // supplies. Health is compared with the maximum because the supplies may raise it, and the
    // hero must still start full.
    game().supplyItemList = {MakeItem("Item_DU_20", 3), MakeItem("Item_DU_26", 1), MakeItem("Item_BA_28", 2),
                             MakeItem("Item_DU_25", 1)};
    Enter();
    EXPECT_EQ(run().D_VIT, DataManager::CurHero().VIT() + 50);
    EXPECT_EQ(run().D_DreamItems.size(), 1);
    EXPECT_EQ(hero().HP, hero().H_maxHp);

    // The twelve potions lie in two stacks, and eleven of them leave one.
    DungeonManager::RemoveItem(ItemOf("Item_BA_28", 11));
    // Taking eleven has to empty one stack and go on into the other; stopping at the first stack
    // would leave more than one potion.
    EXPECT_EQ(Carried("Item_BA_28"), 1);
}

TEST_F(Entering, ClearedAreasOpenTheNextAndThenTheNextDifficulty) {
    // Entry i belongs to difficulty i and holds the highest area opened there. The reference stays
    // bound to the player data, so assigning to it below rewrites the real progress.
    std::vector<int>& open = DataManager::data().unlockArea;
    const auto clear = [](const char* dream_id) {
        GameManager::ChooseDream(dream_id);
        GameManager::RecordFinishedDunLvl(1);
    };
    clear("Dungeon_24");
    EXPECT_THAT(open, ElementsAre(1));
    clear("Dungeon_25");
    EXPECT_THAT(open, ElementsAre(2));

    open = {5};
    clear("Dungeon_32");
    clear("Dungeon_33");
    // Starting from area 5, the two clears raise this difficulty to 6 and append a 1, which opens
    // the first area of the next difficulty.
    EXPECT_THAT(open, ElementsAre(6, 1));
    EXPECT_THAT(DataManager::data().AreaUnlockMsg, testing::StartsWith("[" + Language::Get("normal_mode") + "] "));

    game().curHard = 1;
    clear("Dungeon_25");
    // At difficulty 1 the second entry advances and the first keeps its 6.
    EXPECT_THAT(open, ElementsAre(6, 2));
}

TEST_F(Entering, ASweepPaysAShareOfTheBestHaul) {
    // With no haul on record the share is the least, 100, and luck makes it 70 to 150.
    FixLuck(0);
    GameManager::InstantClear();
    EXPECT_EQ(DataManager::GetCoinNum(), 70);
    FixLuck(1);
    GameManager::InstantClear();
    EXPECT_EQ(DataManager::GetCoinNum(), 70 + 150);
    // The record is kept as text under a key that ends in the dream's id. With 1000 on record and
    // the highest luck of 1.5, the sweep pays 450, so the share is 300, or 30 percent.
    DataManager::Zr_SaveValue_InOtherKeyValueSavePairs("best_coinDungeon_0", "1000");
    GameManager::InstantClear();
    EXPECT_EQ(DataManager::GetCoinNum(), 70 + 150 + 450);
}

TEST_F(RunHero, GainsWhatItsMaximumGainsAndLosesOnlyTheExcess) {
    const double first_maximum = hero().H_maxHp;
    hero().HP = 5;
    run().D_HEL += 100;
    DungeonManager::UpdateHeroStatus();
    EXPECT_GT(hero().H_maxHp, first_maximum);
    EXPECT_EQ(hero().HP, 5 + hero().H_maxHp - first_maximum);

    // Health now stands above the old maximum and is cut to it. Taking the lost maximum off
    // health, as the mirror image of the gain, would put it back to 5 instead.
    run().D_HEL -= 100;
    DungeonManager::UpdateHeroStatus();
    EXPECT_EQ(hero().HP, first_maximum);
}

TEST_F(RunHero, GathersBuffsFromGearSkillsBlessingsAndDreamItems) {
    const Ref<Equipment> sword = FoundSword();
    sword->E_BuffList = {New<Buff>("edge", BuffType::SuckATK, -1)};
    DataManager::CurHero().equipOnBody[0] = sword;
    DataManager::CurHero().skillList = {New<Skill>(SkillType::Skill_DefMaster, 0, 0)};
    // Gear and skill belong to the home hero and are set before entering, so the run starts with
    // them. The blessing and the dream item are added to the run itself, and UpdateHeroStatus then
    // gathers all four sources.
    Enter();
    hero().BlessList = {New<Bless>("Bless_StunHit", -1)};
    const Ref<DreamItem> item = DreamItemManager::GrantRandomDreamItem();
    DungeonManager::UpdateHeroStatus();

    // The order is gear, skill, blessing, dream item. The first and last entries are the very
    // buffs of their owners, not copies.
    ASSERT_THAT(hero().buffList, ElementsAre(sword->E_BuffList[0], testing::_, testing::_, item->buffs[0]));
    EXPECT_DOUBLE_EQ(hero().buffList[1]->num, 0.2);
    EXPECT_EQ(hero().buffList[2]->chance, 30);
    EXPECT_EQ(hero().skillList.front()->coolDownTime, 0);
}

TEST_F(RunHero, SwapsGearWithAFullBagButTakesNoneOff) {
    const Ref<Equipment> first = FoundSword();
    const Ref<Equipment> second = FoundSword();
    second->E_tag = ElementTag::Fire;
    // The single place is taken by the second sword, so taking the first one off fails. A swap
    // works, because the sword put on frees the place that the old one needs.
    DataManager::data().dunBagStorage = 1;
    run().D_equipOnBody[0] = first;
    run().D_equips = {second};

    GameManager::WearEquipInDungeon(nullptr, 0);
    GameManager::WearEquipInDungeon(second, 1);
    EXPECT_THAT(seen->toasts, ElementsAre(Language::Get("bag_full"), Language::Get("no_dual")));
    GameManager::WearEquipInDungeon(second, 0);
    EXPECT_THAT(run().D_equips, ElementsAre(first));
    EXPECT_EQ(hero().ele_tag, ElementTag::Fire);
    EXPECT_EQ(DataManager::CurHero().equipOnBody[0], nullptr);
}

TEST_F(LevelUp, PointsBeyondTheClassSplitFollowTheLastShares) {
    DataManager::CurHero().HeroClass = 3;
    DataManager::data().att_per = {0.125, 0.2, 0.375, 0.175, 0.125};
    const double spirit = run().D_SPI;
    // The fraction is dropped, leaving 87 points. The class split places 80 of them, among them 10
    // in VIT, 30 in SPI and 10 in LUC, and 7 stay open.
    AttributePoints points(87.9, 2);
    EXPECT_EQ(points.open(), 7);
    EXPECT_FALSE(points.Confirm());
    // One more than LUC holds, then one more than is open: neither changes the 10 points that LUC
    // has.
    points.Place(AttrType::LUC, -11);
    points.Place(AttrType::LUC, 8);

    // The last shares of 7 points are 0.875, 1.4, 2.625, 1.225 and 0.875. Rounded down they place
    // 4 points, 2 of them in SPI, and the 3 left over go to VIT.
    points.PlaceAutomatically();
    EXPECT_EQ(points.placed(AttrType::VIT), 10 + 3);
    EXPECT_EQ(points.placed(AttrType::LUC), 10);
    EXPECT_TRUE(points.Confirm());
    // A second confirmation must not add the points again. The first has also stored the new
    // shares, 32 of 87 for SPI.
    points.Confirm();
    EXPECT_EQ(run().D_SPI, spirit + 30 + 2);
    EXPECT_EQ(DataManager::data().att_per[2], 32.0 / 87);
}

}  // namespace
