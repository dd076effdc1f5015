/*
 * Checks the companion's levels, candles and gifts, and what they do to the player's energy,
 * storage and doll slots. AddExp takes the experience, climbs as many levels as it pays for and
 * returns their number. Random rolls are scripted, and Start reloads the game to show what was
 * saved.
 */
#include "companions/orvulan.h"

#include "core/language.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "missions/routines.h"
#include "support/home_rules.h"

using namespace OrvulanManager;
using testing::ElementsAre;

namespace {

struct LevelPanels : CompanionView {
    std::vector<double> levels;
    void RefreshLvPanel(const Data& fresh) override { levels.push_back(fresh.Level); }
};

class Orvulan : public HomeRules {
protected:
    Orvulan() {
        Rows("Routine", "Second,,0,CatLvl,All,2,1,Energy:1\nMeals,,0,CatFeed,All,All,9,Energy:1");
        Rows("Reward", "Reward_0,,,100-1<Item:Wool*2/2,,,,,,");
        Start();
    }
};

TEST_F(Orvulan, FiftyExperienceGivesLevelTwoAndMoreEnergy) {
    ASSERT_EQ(DataManager::data().maxEnergy, 21);
    EXPECT_EQ(AddExp(50), 1);
    EXPECT_EQ(RoutineManager::RecordDict(), (Tally{{"Second", 1}, {"Meals", 1}}));

    Start();
    EXPECT_EQ(data().Level, 2);
    // Level 1 took 22.5 of the 50. The energy cap rises to 23, but the energy itself stays at 21.
    EXPECT_EQ(data().exp, 27.5);
    EXPECT_EQ(data().LUCBonus, 6);
    EXPECT_EQ(DataManager::data().maxEnergy, 23);
    EXPECT_EQ(DataManager::data().energy, 21);
}

TEST_F(Orvulan, ABigMealGrantsEveryLevelOnTheWay) {
    const auto panels = std::make_shared<LevelPanels>();
    Plug<CompanionView>(panels);
    data().Level = 3;
    EXPECT_EQ(AddExp(500), 5);
    EXPECT_THAT(panels->levels, ElementsAre(4, 5, 6, 7, 8));
    // Five levels used 437.5 of the 500, and the panel was refreshed at each of them, not just at
    // the last.
    EXPECT_EQ(data().exp, 62.5);
    EXPECT_EQ(DataManager::data().dunBagStorage, 21);
    EXPECT_EQ(DataManager::data().doll_slot_unlock, 2);
}

TEST_F(Orvulan, TheEnergyCapLevelsOffAtAHundred) {
    // The caps fit 20 + 5 * level / 3 rounded down: level 4 gives 26.67, so 26, and level 48
    // reaches 100. AddExp(0) is called to work the cap out again after the level is set by hand.
    for (const auto& [level, cap] : {std::pair{3, 25}, {4, 26}, {20, 53}, {47, 98}, {48, 100}, {90, 100}}) {
        data().Level = level;
        AddExp(0);
        EXPECT_EQ(DataManager::data().maxEnergy, cap) << level;
    }
}

TEST_F(Orvulan, ACandleCostsTenCoinsWhateverComesOfIt) {
    Give(kCoinId, 29);
    // The rolls lie on both sides of 0.3. Both candles cost ten coins, and the third is refused
    // because 9 are left.
    Random::Script([] { return 0.305; });
    EXPECT_FALSE(GiveCandle());
    Random::Script([] { return 0.295; });
    EXPECT_TRUE(GiveCandle());
    EXPECT_FALSE(GiveCandle());
    EXPECT_EQ(Held(kCoinId), 9);
}

TEST_F(Orvulan, AGiftOutlastsARestartAndAFullBag) {
    Random::Script([] { return 0; });
    ASSERT_TRUE(Touch());
    Start();
    ASSERT_EQ(data().giftState, 1);
    EXPECT_EQ(data().giftStartTime, Clock::Now());

    RedDotManager::UpdateRedDot("Cat_Gift", true);
    // With no room in the bag the gift goes out as a package, and it still counts as collected.
    DataManager::data().itemStorage = 0;
    GameManager::GetCatGift();
    EXPECT_EQ(DataManager::data().packageList.back()->items.at(0)->num, 2);
    EXPECT_THAT(Told().infos, ElementsAre(testing::EndsWith(Language::Get("send_express"))));
    EXPECT_EQ(data().giftState, 0);
    EXPECT_FALSE(RedDotManager::IsLit("Cat_Gift"));
}

}  // namespace
