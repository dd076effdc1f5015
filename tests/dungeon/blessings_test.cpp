/*
 * Tests which blessings are offered and what taking one does to the hero and the run. Offers are
 * compared as sorted sets, and the effects are listed in tables of expected numbers that are
 * applied one blessing at a time. Starting values are put back before each case, so the order of
 * the rows does not matter.
 */
#include "dungeon/blessings.h"

#include <array>
#include <cmath>
#include <set>

#include "in_a_run.h"

namespace {

using testing::ElementsAre;

class Blessings : public InARun {
protected:
    /// An id that the small table lacks counts as an instant blessing.
    static void Take(const std::string& id) { BlessManager::AddBless(New<Bless>(id, BlessManager::kInstant)); }

    // Asks for nine, more than the small table can supply, so the result shows everything that is
    // eligible. The multiset hides the random order but keeps repeats.
    static std::multiset<std::string> Offered() {
        std::multiset<std::string> ids;
        for (const Ref<Bless>& bless : GameManager::BlessToOffer(9)) ids.insert(bless->ID);
        return ids;
    }
};

TEST_F(Blessings, OnOfferSuitBothLevelsAndRepeatOnlyIfTheyMay) {
    EXPECT_THAT(Offered(), ElementsAre("Bless_burn", "Bless_helBlessS", "Bless_vitBlessS"));
    // With all three taken, Bless_burn does not return while the other two do. Bless_Fury is there
    // at level 9 and gone at 10, where nothing but the level has changed.
    for (const Ref<Bless>& bless : GameManager::BlessToOffer(3)) BlessManager::AddBless(bless);
    hero().H_Lvl = 9;
    EXPECT_THAT(Offered(), ElementsAre("Bless_Fury", "Bless_helBlessS", "Bless_vitBlessS"));
    hero().H_Lvl = 10;
    EXPECT_THAT(Offered(), ElementsAre("Bless_helBlessS", "Bless_vitBlessS"));
    EXPECT_EQ(BlessManager::Get_all_bless_list().back()->ID, "Bless_ComboHit");
}

TEST_F(Blessings, OfScrollsGoIntoTheBagAndNeverFillAnOffer) {
    const auto scroll = New<Bless>("Skill_FireBall", BlessManager::kScroll);
    // Of three scrolls just two get in, which leaves a place for an ordinary blessing.
    run().D_BlessToGive = {scroll, scroll, scroll};
    EXPECT_THAT(Offered(), ElementsAre("Bless_vitBlessS", "Skill_FireBall", "Skill_FireBall"));

    BlessManager::AddBless(scroll, 3);
    // Three scrolls make a single stack in the bag and leave the hero's own blessing list empty.
    ASSERT_EQ(DungeonManager::GetScrollSkills().size(), 1);
    EXPECT_EQ(Carried("Skill_FireBall"), 3);
    EXPECT_TRUE(hero().BlessList.empty());
}

TEST_F(Blessings, ChangeTheAttributes) {
    using Points = std::array<double, 5>;
    // The half shows which blessings round: walkOnWall leaves 31.5, three times 10.5, while
    // vitBlessL leaves a whole 31. The columns are VIT, HEL, SPI, DEX and LUC.
    constexpr double k = 10.5;
    const std::pair<const char*, Points> cases[] = {
        {"vitBlessS", {13, k, k, k, k}},
        {"vitBlessM", {21, k, k, k, k}},
        {"vitBlessL", {31, k, k, k, k}},
        {"helBlessS", {k, 13, k, k, k}},
        {"helBlessM", {k, 21, k, k, k}},
        {"helBlessL", {k, 31, k, k, k}},
        {"spiBlessS", {k, k, 13, k, k}},
        {"spiBlessM", {k, k, 21, k, k}},
        {"spiBlessL", {k, k, 31, k, k}},
        {"dexBlessS", {k, k, k, 13, k}},
        {"dexBlessM", {k, k, k, 21, k}},
        {"dexBlessL", {k, k, k, 31, k}},
        {"lucBlessS", {k, k, k, k, 13}},
        {"lucBlessM", {k, k, k, k, 21}},
        {"lucBlessL", {k, k, k, k, 31}},
        {"DexUp", {k, k, k, 15, k}},
        {"LucUp", {k, k, k, k, 15}},
        {"LucCostSan", {k, k, k, k, 42}},
        {"walkOnWall", {k, k, k, 31.5, k}},
        {"candleForVit", {21, k, k, k, k}},
        {"monk", {k, 7, k, 17, k}},
        {"monk2", {k, 3, k, 31, k}},
        {"Dice6", {5, 5, 5, 5, 5}},
        {"NoWeapon", {15, 15, 15, 15, 15}},
        {"SpiToAttr", {31.5, 31.5, 0, 31.5, 31.5}},
    };
    for (const auto& [name, expected] : cases) {
        // All the cases share one run, so the attributes are reset each time.
        for (const AttrType attribute : kAttrTypes) run().Attribute(attribute) = k;
        Take(std::string("Bless_") + name);
        EXPECT_EQ((Points{run().D_VIT, run().D_HEL, run().D_SPI, run().D_DEX, run().D_LUC}), expected) << name;
    }
    // One toast for each blessing, even for those that change several attributes.
    EXPECT_EQ(seen->toasts.size(), std::size(cases));
    EXPECT_EQ(seen->toasts.front(), Language::Get("att_vit") + " -> 13");
}

TEST_F(Blessings, TradeHealthManaSanityAndCoins) {
    const double max_hp = hero().H_maxHp;
    const double max_mp = hero().H_maxMp;
    using Pools = std::array<double, 4>;
    // The columns are health, mana, sanity and coins. SanFromCoin, for example, turns all 70 coins
    // into 20 sanity, from 15 to 35. HPBlessL needs the minimum because 10 + 0.8 of the maximum
    // passes the maximum whenever that is below 50.
    const std::pair<const char*, Pools> cases[] = {
        // from 10 health, 4 mana, 15 sanity and 70 coins
        {"SanRecover", {10, 4, 22, 70}},
        {"SanFromHp", {2, 4, 30, 70}},
        {"SanFromCoin", {10, 4, 35, 0}},
        {"mpForSan", {10, 0, 25, 70}},
        {"MpFromHp", {std::floor(max_hp / 2), 2 * max_mp, 15, 70}},
        {"MpToHp", {2 * max_hp, 0, 15, 70}},
        {"MaxHpL", {10 + max_hp, 4, 15, 70}},
        {"HPBlessS", {10 + std::floor(0.3 * max_hp), 4, 15, 70}},
        {"HPBlessM", {10 + std::floor(0.6 * max_hp), 4, 15, 70}},
        {"HPBlessL", {std::min(max_hp, 10 + std::floor(0.8 * max_hp)), 4, 15, 70}},
        {"walkOnWall", {7, 4, 15, 70}},
        {"HPBlessXL", {max_hp, 4, 15, 70}},
    };
    for (const auto& [name, expected] : cases) {
        // Entering afresh undoes what the last blessing did to the maximum values, which were read
        // once before the loop.
        Enter();
        hero().HP = 10;
        hero().MP = 4;
        run().D_coins = 70;
        Take(std::string("Bless_") + name);
        EXPECT_EQ((Pools{hero().HP, hero().MP, run().D_san, run().D_coins}), expected) << name;
    }
}

}  // namespace
