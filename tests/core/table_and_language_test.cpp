/*
 * Covers the two text formats the game reads its data from: comma tables looked up by id, and the
 * language file looked up by key. Both keep going on faulty input, handing back a default and
 * logging the place, so the tests check returned values together with the logged file and line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/language.h"
#include "core/player_data.h"
#include "core/table.h"
#include "engine/assets/assets.h"
#include "support/sandbox.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Col { First, Second, Third };

TEST(Table, KeepsFileOrderAndCellsAsTheyStand) {
    // Rows that are blank or have no id are dropped, and line ends are stripped but not other
    // blanks. Quotes have no special meaning, so "a,b" becomes two cells.
    const Table table("T", "id,a\r\nX,1,,3 \r\n\r\n,skipped\nword\nA,\"a,b\"\n");
    EXPECT_THAT(table.Keys(), ElementsAre("X", "word", "A"));
    EXPECT_THAT(table["X"].cells(), ElementsAre("1", "", "3 "));
    EXPECT_THAT(table["word"].cells(), ElementsAre());
    EXPECT_THAT(table["A"].cells(), ElementsAre("\"a", "b\""));
    EXPECT_EQ(table["X"].Int(Col::Second, -1), -1);
    EXPECT_EQ(table["unknown"].Text(Col::First, "Null"), "Null");
    EXPECT_TRUE(DataManager::LoadCSV("CSV/Missing").empty());
}

TEST(Table, FaultsAreLoggedWithFileAndLine) {
    const Table table("CSV/T", "id\nA,one\n\nA,2\nB\n");
    EXPECT_EQ(table["A"].Int(Col::First, 9), 9);
    EXPECT_EQ(table["B"].Double(Col::Third, 8), 8);
    EXPECT_THAT(TakeLoggedErrors(), AllOf(HasSubstr("CSV/T:4: A"), HasSubstr("CSV/T:2: A"), HasSubstr("CSV/T:5: B")));
}

TEST(Language, LooksUpNamesFirstAndHighlightsCurrencies) {
    Assets::Override("Finally",
                     "head\n//\nx||甲||plain||\n// note\nx_0||名||Buy 5 diamonds\nor 1 "
                     "diamond||\n//\nx||乙||late||\n//\ntalk||一$二||a$b||\n//\nshort||短\n");
    Language::Init();
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("Finally:12"));
    EXPECT_EQ(Language::Get("x"), "Buy 5 <color=#00ffffff>Diamonds</color>\nor 1 <color=#00ffffff>Diamonds</color>");
    EXPECT_EQ(Language::GetWord("x"), "plain");
    EXPECT_EQ(Language::GetWord("short"), "null");
    EXPECT_THAT(Language::GetConversations("talk"), ElementsAre("a", "b"));
    EXPECT_THAT(Language::GetConversations("silence"), ElementsAre(""));
    EXPECT_EQ(Language::Get("nothing"), "Null");
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("nothing"));
}

TEST(Language, OnlyARealSwitchIsAnnounced) {
    using ReplaceByLanguage::KeyList;
    ReplaceByLanguage::Init();
    int changes = 0;
    Language::OnChanged([&changes] { ++changes; });
    EXPECT_EQ(ReplaceByLanguage::GetValue(KeyList::Home, "key_612"), "Items");

    DataManager::data().LanguageChoose = 0;
    ReplaceByLanguage::Language_();
    // The second call finds the language already in place and must not notify again.
    ReplaceByLanguage::Language_();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ReplaceByLanguage::GetValue(KeyList::Home, "key_612"), "道具");
    EXPECT_EQ(ReplaceByLanguage::GetValue(KeyList::Dungeon, "key_612"), "Null");
}

}  // namespace
