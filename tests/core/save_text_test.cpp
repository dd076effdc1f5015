/*
 * Pins down the text form of saved data and the scramble laid over it. GetSaveStr output is
 * compared byte by byte, then ReadSaveStr is fed its own output, texts with unknown or malformed
 * fields, and texts whose structure is broken. Bad single values are tolerated, while broken
 * structure makes the whole read fail. The scramble is checked against a plain reimplementation
 * that works unit by unit.
 */
#include "core/save/save_text.h"

#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/player_data.h"
#include "core/records/room.h"
#include "core/time_text.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace {

using ArchiveManager::EnDecrypt;
using ArchiveManager::GetSaveStr;
using ArchiveManager::ReadSaveStr;
using testing::HasSubstr;

TEST(SaveText, WritesRecordsArraysAndDictionariesToTheByte) {
    const auto quest = New<Quest>("Mission_3");
    quest->feed = 0.5;
    quest->dyDiff = 1.25;
    EXPECT_EQ(GetSaveStr(quest),
              "ID@F1:Mission_3@E1:feed@F1:0.5@E1:employer@F1:Doll_0@E1:dunLvlRecord@F1:0@E1:randomPoint@F1:-1@E1:"
              "dyDiff@F1:1.25@E1:");

    // The number in a marker is the nesting depth. The quest's own fields were at depth 1 above
    // and move to 2 inside curMission, and the fields of a list element sit at 3 because the list
    // takes 2. The length 4 is written ahead, and empty slots hold their place as @N:.
    GameManager::Data progress;
    progress.curMission = quest;
    progress.supplyItemList[0] = New<Item>("Item_SP_1", 5, ItemType::Special, 1);
    const std::string text = GetSaveStr(progress);
    EXPECT_THAT(text, HasSubstr("curMission@F1:ID@F2:Mission_3@E2:feed@F2:0.5@E2:employer@F2:Doll_0@E2:dunLvlRecord@F2:"
                                "0@E2:randomPoint@F2:-1@E2:dyDiff@F2:1.25@E2:@E1:"));
    EXPECT_THAT(text, HasSubstr("supplyItemList@F1:4,@A2:id@F3:Item_SP_1@E3:num@F3:5@E3:type@F3:0@E3:I_class@F3:1@E3:"
                                "Pin@F3:False@E3:temp@F3:False@E3:newdot@F3:False@E3:@E2:@N:@E2:@N:@E2:@N:@E2:@E1:"));
    EXPECT_THAT(text, HasSubstr("dreamID@F1:@N:@E1:"));
    EXPECT_THAT(text, testing::EndsWith("GameTime@F1:01/01/2030 12:00:00@E1:"));

    EXPECT_EQ(GetSaveStr(Dictionary<double>{{"a", 3}, {"b", 0.5}}), "a@D1:3@E1:b@D1:0.5@E1:");
    // The second index runs fastest: {0, 1} is written before {1, 0}. Both dimensions precede the
    // values.
    Grid<int, 2, 2> grid;
    grid[{0, 0}] = 1;
    grid[{0, 1}] = 2;
    grid[{1, 0}] = 3;
    grid[{1, 1}] = 4;
    EXPECT_EQ(GetSaveStr(grid), "2,2,@A1:1@E1:2@E1:3@E1:4@E1:");
    EXPECT_THAT(GetSaveStr(HeroData{}), testing::AllOf(testing::StartsWith("_HeroClass@F1:0@E1:Star@F1:1@E1:"),
                                                       HasSubstr("_LUC@F1:0@E1:equipOnBody@F1:@N:@E2:")));
}

// Compares texts instead of values because NaN is unequal to itself, and because 1/3 loses digits
// when written. What must hold is that reading a text and writing it again changes nothing.
template <class T>
void ExpectForm(T value, const std::string& text) {
    EXPECT_EQ(GetSaveStr(value), text);
    EXPECT_EQ(GetSaveStr(*ReadSaveStr<T>(text)), text);
}

TEST(SaveText, SingleValuesHaveTheirForms) {
    // A double keeps 15 significant digits and a float 7. The same limits decide when the exponent
    // form starts: 1e14 is written out and 1e15 is not, and for floats the step lies between
    // 9999999 and 1e7.
    ExpectForm(1.0 / 3, "0.333333333333333");
    ExpectForm(1.0F / 3, "0.3333333");
    ExpectForm(-3.0, "-3");
    ExpectForm(1e14, "100000000000000");
    ExpectForm(1e15, "1E+15");
    ExpectForm(1.5e-6, "1.5E-06");
    ExpectForm(9999999.0F, "9999999");
    ExpectForm(1e7F, "1E+07");
    ExpectForm(std::nan(""), "NaN");
    ExpectForm(-HUGE_VAL, "-Infinity");
    ExpectForm(INT64_MIN, "-9223372036854775808");
    ExpectForm(GridPos{-1, 20}, "(-1, 20)");
    ExpectForm(DateTime{}, "01/01/0001 00:00:00");
    ExpectForm(TimeSpan::FromHours(4), "04:00:00");
    // 93784.5 seconds are 86400 + 7200 + 180 + 4.5, so one day, 2 hours, 3 minutes and 4.5
    // seconds. The fraction is padded to seven digits.
    ExpectForm(TimeSpan::FromSeconds(-93784.5), "-1.02:03:04.5000000");
}

TEST(SaveText, NestedRecordsComeBackEqual) {
    DataManager::Data player;
    player.unlockArea = {3, 1};
    // The text contains quotes, a line break and something that looks like an end marker, all of
    // which must come back as text and not as structure.
    player.AreaUnlockMsg = "a, \"b\":\n猫 @E7: @";
    player.dreamDict["Dungeon_9"] = Dream("Dungeon_9");
    player.dreamDict["Dungeon_1"].firstPass = true;
    player.dollsTeam[4] = New<Doll>("Doll_2");
    player.heroList[0]->treeRoute = {{1, 2}, {3, 4}};
    const auto sword = New<Equipment>("Equip_1");
    sword->E_AttributeList.push_back({"VIT", AttrType::LUC, 2.5, "1-3"});
    sword->E_BuffList.push_back(New<Buff>("sharp", BuffType::Stun, -1));
    player.heroList[0]->equipOnBody[1] = sword;

    const auto loaded = ReadSaveStr<DataManager::Data>(GetSaveStr(player));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(GetSaveStr(*loaded), GetSaveStr(player));
    EXPECT_EQ(loaded->AreaUnlockMsg, player.AreaUnlockMsg);

    Room room;
    // A field that was set without contents must stay distinct from one that was left unset, as
    // bgContent is here.
    room.shopID.emplace();
    room.scrollSold = std::vector{true, false};
    const Room same = *ReadSaveStr<Room>(GetSaveStr(room));
    EXPECT_FALSE(same.bgContent);
    EXPECT_TRUE(same.shopID);
    EXPECT_EQ(same.scrollSold, room.scrollSold);
}

TEST(SaveText, FieldsMayComeAndGoAndBadValuesReadAsZero) {
    // The unknown field is skipped, the absent Star takes its default of 1, the unreadable Level
    // becomes 0, and the blanks around 4 are ignored.
    const auto hero = ReadSaveStr<HeroData>("gone@F1:7@E1:Level@F1:x@E1:TalentPoint@F1: 4 @E1:");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Star, 1);
    EXPECT_EQ(hero->Level, 0);
    EXPECT_EQ(hero->TalentPoint, 4);
    EXPECT_TRUE(ReadSaveStr<Item>("Pin@F1:tRUE@E1:")->Pin);
    // A list that an older version does not know is passed over whole.
    EXPECT_EQ(ReadSaveStr<HeroData>("gone@F1:1@E2:2@E2:@E1:Level@F1:3@E1:")->Level, 3);
}

TEST(SaveText, BrokenStructureAndInvariantsAreDamage) {
    // In turn: no end marker, no value marker, a field given twice, an empty hero list, two hero
    // indexes out of range, a null inventory item, an empty team, two list lengths that disagree
    // with the contents, and a repeated dictionary key. The prefix reads well by itself, so each
    // failure comes from the piece added.
    for (const char* fields : {"energy@F1:1", "energy@E1:", "energy@F1:1@E1:energy@F1:2@E1:", "heroList@F1:@E1:",
                               "heroIndex@F1:1@E1:", "heroIndex@F1:-1@E1:", "ItemInventory@F1:@N:@E2:@E1:",
                               "dollsTeam@F1:@E1:", "Setting@F1:2000000000,@A2:1@E2:@E1:", "Setting@F1:3,@A2:1@E2:@E1:",
                               "unlockedRecipe@F1:a@D2:True@E2:a@D2:True@E2:@E1:"}) {
        EXPECT_FALSE(ReadSaveStr<DataManager::Data>(std::string("unlockArea@F1:1@E2:@E1:") + fields)) << fields;
    }
    EXPECT_TRUE(ReadSaveStr<DataManager::Data>("unlockArea@F1:1@E2:@E1:"));
    EXPECT_FALSE(ReadSaveStr<DataManager::Data>(""));

    // An attribute line names one of the five attributes; a buff keeps what it moved for every statistic or none.
    EXPECT_TRUE(ReadSaveStr<Attr>("id@F1:4@E1:"));
    EXPECT_FALSE(ReadSaveStr<Attr>("id@F1:5@E1:"));
    EXPECT_FALSE(ReadSaveStr<Attr>("id@F1:-1@E1:"));
    EXPECT_TRUE(ReadSaveStr<Buff>("gains@F1:@N:@E1:"));
    // Built from the enum's count, so the list stays complete when a statistic is added.
    std::string every_statistic;
    for (int stat = 0; stat < EnumCount<StatType>(); ++stat) every_statistic += "0.5@E2:";
    EXPECT_TRUE(ReadSaveStr<Buff>("gains@F1:" + every_statistic + "@E1:"));
    EXPECT_FALSE(ReadSaveStr<Buff>("gains@F1:0.5@E2:0.5@E2:@E1:"));
}

// The scramble as the format defines it, on real UTF-16 units.
std::string ScrambleUnits(const std::u32string& text, const std::string& key) {
    std::u32string result;
    std::size_t unit = 0;
    // The key advances once per UTF-16 unit, so a character above 0xFFFF uses up two key
    // characters.
    const auto scramble = [&](char32_t code) { return code ^ static_cast<char32_t>(key[unit++ % key.size()]); };
    for (const char32_t code : text) {
        if (code < 0x10000) {
            result += static_cast<char32_t>(scramble(code));
        } else {
            // With the key "a" (0x61), U+1F431 splits into D83D and DC31, which become D85C and
            // DC50, or U+27050. An ASCII key changes just the low seven bits, so each half stays a
            // surrogate of its kind and the pair can be joined again.
            const char32_t high = scramble(0xD800 + ((code - 0x10000) >> 10));
            const char32_t low = scramble(0xDC00 + (code & 0x3FF));
            result += static_cast<char32_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
        }
    }
    return EncodeUtf8(result);
}

TEST(Scramble, WorksOnUtf16Units) {
    std::u32string text = U"aé猫🐱z\U00010000\U0010FFFF";
    // Runs of plain text of every length between the wide characters, so that the key is met at every offset.
    for (int i = 0; i < 300; ++i) {
        text += static_cast<char32_t>(Random::Range(0x10000, 0x110000));
        text += std::u32string(U"plain text of any length").substr(0, static_cast<std::size_t>(i % 25));
    }
    for (const std::string key : {"a", "~ k3y?", "nine-lives-one-nap"}) {
        const std::string scrambled = EnDecrypt(EncodeUtf8(text), key);
        EXPECT_EQ(scrambled, ScrambleUnits(text, key));
        // XOR with the same key undoes itself, so one function serves both directions.
        EXPECT_EQ(EnDecrypt(scrambled, key), EncodeUtf8(text));
    }
    EXPECT_EQ(EnDecrypt("", "key"), "");
    // Bytes that are not valid UTF-8, here a stray FF and a three-byte sequence cut short, come
    // back unchanged.
    EXPECT_EQ(EnDecrypt("\xFF\xE4\xB8", "key"), "\xFF\xE4\xB8");
}

}  // namespace
