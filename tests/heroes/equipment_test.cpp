/*
 * Checks how pieces of equipment are rolled, scaled, priced, sorted and joined into sets, against
 * small tables written by the fixture instead of the game's own. The tables must be in place
 * before Start, which is why a test that changes one starts again. Rolled values are tested as
 * ranges and counts over many draws, and the growth curves by fixed numbers. Pieces that need no
 * roll are made directly with a chosen level and rarity.
 */
#include <map>

#include "core/language.h"
#include "core/player_data.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_experience.h"
#include "heroes/equip_generation.h"
#include "heroes/equip_sets.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using namespace EquipManager;
using testing::ElementsAre;

namespace {

// Holds four kinds of equipment and two sets. A range such as 10/10 can roll one value only, which
// lets tests expect exact numbers. Night's mode is written "fixed" and Day's "Fixed", and that
// capital is what the set test turns on.
class Equipments : public HomeRules {
protected:
    Equipments() {
        Rows("Equip",
             "Blade,刃,0,5,10/10,,,1/3,,2.5/4,40,\n"
             "Hood,兜帽,2,5,,7/7,,,,,8,Night\n"
             "Stick,棍,0,1,1/2,,,,,,3,\n"
             "Boots,靴,4,3,,,,,1/1,,8,Night");
        Rows("EquipGroup",
             "Night,夜,fixed,,,10,,,,,,5,\n"
             "Day,昼,Fixed,30,,,,,,,,,");
        Start();
    }

    // Skips the generator, so nothing about the piece is random. Being a Hood, it has that row's
    // base price of 8.
    static Ref<Equipment> Piece(int level, int rarity) {
        Ref<Equipment> piece = New<Equipment>("Hood");
        piece->E_level = level;
        piece->E_Class = rarity;
        return piece;
    }
};

TEST_F(Equipments, RollsStayInRangeAndFavourTheMiddle) {
    constexpr int kRolls = 4000;
    std::map<double, int> dexterities;
    std::map<double, int> shields;
    for (int i = 0; i < kRolls; ++i) {
        const Ref<Equipment> blade = GetAEquip("Blade");
        ++dexterities[blade->E_AttributeList.at(1).num];
        ++shields[blade->Shield];
        ASSERT_EQ(GetAEquip("Hood")->E_tag, ElementTag::None);
    }
    using testing::Key;
    ASSERT_THAT(dexterities, ElementsAre(Key(1), Key(2), Key(3)));
    // Chance alone strays about 32 from 2000 in 4000 even draws, so 120 leaves almost four times
    // that before the test could fail by luck. An even spread over the three values would give
    // about 1333.
    EXPECT_NEAR(dexterities[2], kRolls / 2.0, 120);
    // Shields roll from 2.5 to 4 and still come out whole, with 2 as the lowest.
    EXPECT_THAT(shields, ElementsAre(Key(2), Key(3), Key(4)));
}

TEST_F(Equipments, ATemplateShowsRangesAndUnknownKindsGiveNothing) {
    const Ref<Equipment> preview = GetAEquipTemp("Blade");
    ASSERT_EQ(preview->E_AttributeList.size(), 2u);
    EXPECT_EQ(preview->E_AttributeList[1].id, AttrType::DEX);
    EXPECT_EQ(preview->E_AttributeList[1].range, "1-3");
    // A template carries the range as text and leaves the number at zero, so it must not be worn
    // or priced as a rolled piece.
    EXPECT_EQ(preview->E_AttributeList[1].num, 0);

    EXPECT_EQ(GetAEquip("Spoon"), nullptr);
    // No row has rarity 4, so there is nothing to draw from. Boots is the single row of rarity 3,
    // which makes the next draw certain.
    EXPECT_EQ(GetRandomEquipByClass(4), nullptr);
    EXPECT_EQ(GetRandomEquipByClass(3)->ID, "Boots");
}

TEST_F(Equipments, AnElementNeedsARollAboveItsThreshold) {
    // The threshold itself does not count: 80 gives nothing and 80.5 does. With a first argument
    // of 1, even the highest roll gives no element.
    EXPECT_EQ(ElementForRoll(2, 80), ElementTag::None);
    EXPECT_EQ(ElementForRoll(2, 80.5f), ElementTag::Water);
    EXPECT_EQ(ElementForRoll(2, 100), ElementTag::Dark);
    EXPECT_EQ(ElementForRoll(4, 70), ElementTag::Wind);
    EXPECT_EQ(ElementForRoll(1, 100), ElementTag::None);
}

TEST_F(Equipments, LevelAndStarScaleRollsButNotRunestones) {
    const Ref<Equipment> hood = GetAEquip("Hood");
    hood->E_level = 3;
    hood->E_AddLuc = 5;
    EXPECT_EQ(GetAttrList(*hood)[0].num, 10);  // 10.5, to the even neighbour

    hood->E_Star = 2;
    const std::vector<Attr> lines = GetAttrList(*hood);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].num, 94);
    EXPECT_EQ(lines[4].id, AttrType::LUC);
    // The runestone's 5 comes through unscaled at level 3 with two stars, whereas the rolled 7 in
    // the first line has grown to 94.
    EXPECT_EQ(lines[4].num, 5);
    // The totals are made in the returned list. The piece keeps its bare rolls, so asking again
    // does not scale them twice.
    EXPECT_EQ(hood->E_AttributeList[4].num, 0);
    // 135 is 90 * 1.5 and 157.5 is 90 * 1.75, the same quarter for each level that turns the roll
    // of 7 into 10.5 at level 3.
    EXPECT_EQ(GetEquipMaxRuneStoneAddTimes(*hood), 135);
    hood->E_level = 4;
    EXPECT_EQ(GetEquipMaxRuneStoneAddTimes(*hood), 157) << "157.5 uses: half a use is none";
}

TEST_F(Equipments, ExperienceAndPrices) {
    EXPECT_DOUBLE_EQ(Exp_contain(*Piece(1, 1)), 42);
    EXPECT_NEAR(Exp_offer(*Piece(6, 1)), 106.0405, 1e-4);
    EXPECT_NEAR(Exp_need(10, 5), 708.9356, 1e-4);
    EXPECT_EQ(Consume_cost(*Piece(1, 3)), 291);
    EXPECT_EQ(Consume_cost(*Piece(6, 1)), 515);
    // Past the jump at level 5 the curve's small part climbs every fifth level.
    struct Case {
        int level, rarity;
        double need, contain;
        int cost;
    };
    // The rows lie on both sides of the jump and differ in rarity, so a slip in one stretch of the
    // curve shows by itself.
    for (const auto [level, rarity, need, contain, cost] : {Case{3, 2, 34.606, 114.666, 335},
                                                            {7, 4, 433.74342, 1120.68002, 1090},
                                                            {12, 5, 845.10709, 4959.05604, 3969}}) {
        EXPECT_NEAR(Exp_need(level, rarity), need, 1e-5) << level;
        EXPECT_NEAR(Exp_contain(*Piece(level, rarity)), contain, 1e-5) << level;
        EXPECT_EQ(Consume_cost(*Piece(level, rarity)), cost) << level;
    }
    // At level 1 rarity does not change the price: the row's 8 and a further 25 make 33 for all
    // five.
    for (int rarity = 1; rarity <= 5; ++rarity) EXPECT_EQ(GetSellPrice(*Piece(1, rarity)), 8 + 25) << rarity;

    const Ref<Equipment> fed = Piece(2, 1);
    fed->E_exp = 4;
    EXPECT_EQ(GetSellPrice(*fed), 65);
}

TEST_F(Equipments, Orderings) {
    const auto a = Piece(3, 1), b = Piece(5, 5), c = Piece(3, 0), d = Piece(1, 5);
    // Higher levels come first, and on a tie the lower rarity does: c goes before a although it
    // was passed in later.
    EXPECT_THAT(Sort_by_lvl({a, b, c, d}), ElementsAre(b, c, a, d));
    // Rarity 0 drops out in both directions. The flag turns the order of rarities only; between b
    // and d, both of rarity 5, the higher level leads either way.
    EXPECT_THAT(Sort_by_class({a, b, c, d}, true), ElementsAre(b, d, a));
    EXPECT_THAT(Sort_by_class({a, b, c, d}, false), ElementsAre(a, b, d));
}

TEST_F(Equipments, OnlyTheExactWordFixedMakesASetFlat) {
    EXPECT_THAT(GetEquipsOfGroup("Night"), ElementsAre("Hood", "Boots"));
    // Night's 10 is a percentage, and 10% of 250 is 25. Day's 30 is added as it is, whatever the
    // base.
    EXPECT_DOUBLE_EQ(EquipGroupManager::GetBonus("Night", StatType::P_ATK, 250), 25);
    EXPECT_EQ(EquipGroupManager::GetBonus("Day", StatType::Max_HP, 250), 30);
    EXPECT_EQ(EquipGroupManager::GetBonus("Day", StatType::P_ATK, 250), 0);
    EXPECT_EQ(EquipGroupManager::GetBonus("", StatType::Max_HP, 250), 0);
    SpeakChinese();
    EXPECT_EQ(EquipGroupManager::GetDes("Night"),
              Language::Get("sta_P_ATK") + "+10%，" + Language::Get("sta_CRI") + "+5%。");
    DataManager::data().LanguageChoose = 1;
    // Setting the choice is not enough; this call applies it, and the separators and full stop
    // change with it.
    ReplaceByLanguage::Language_();
    EXPECT_EQ(EquipGroupManager::GetDes("Night"),
              Language::Get("sta_P_ATK") + "+10%, " + Language::Get("sta_CRI") + "+5%.");
    SpeakChinese();
}

TEST_F(Equipments, ABrokenRangeIsReportedAndLeftOut) {
    Rows("Equip", "Odd,怪,0,1,5,,,,,,1,");
    Start();
    EXPECT_THAT(TakeLoggedErrors(), testing::HasSubstr("CSV/Equip:2"));
    EXPECT_TRUE(GetAEquip("Odd")->E_AttributeList.empty());
}

}  // namespace
