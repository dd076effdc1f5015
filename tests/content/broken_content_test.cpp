// The content check can fail, and says where.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/checks.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "support/sandbox.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// One wrong cell, and what the check should say of its row.
struct Slip {
    // The bare table name. Commit reads it under "CSV/", while faults name it as a file in
    // assets/tables.
    std::string table;
    std::string id;
    std::string column;
    std::string cell;
    // Placed into a regular expression as it stands, so special characters would act as such.
    std::string complaint;
};

/// Writes the slip into the shipped table, and gives its line.
int Commit(const Slip& slip) {
    std::vector<std::string> lines = Split(Assets::ReadText("CSV/" + slip.table).value_or(""), "\n");
    const std::vector<std::string> header = Split(lines.front(), ",");
    // The comma after the id keeps Mon_1 from matching Mon_10.
    const auto line = std::ranges::find_if(lines, [&](const auto& text) { return text.starts_with(slip.id + ","); });
    // An id that is not in the table gives the index past the end, and at() throws instead of
    // reading beyond the lines. The column below is guarded in the same way.
    std::vector<std::string> cells = Split(lines.at(line - lines.begin()), ",");
    cells.at(std::ranges::find(header, slip.column) - header.begin()) = slip.cell;
    *line = Join(cells, ",");
    // The override replaces the whole table, and later calls read it back, so several slips in one
    // table add up.
    Assets::Override("CSV/" + slip.table, Join(lines, "\n"));
    return static_cast<int>(line - lines.begin()) + 1;
}

// The three checks share one Content, in which the cell rules also note the items given and
// needed. They return nothing; the faults are taken from the log, which is left for the next
// caller to fill.
std::string FaultsOfTables() {
    Content content(ReadTexts(ReadSources("assets/text")));
    CheckCells(content);
    CheckDemands(content);
    CheckAmounts(content);
    return TakeLoggedErrors();
}

TEST(BrokenContent, AWrongCellIsReportedWithFileAndRow) {
    // All of these are committed before a single run of the checks, so one slip must not hide
    // another. No two touch the same row, which matters for the one that changes an id: its row
    // could not be found again by the old name.
    const std::vector<Slip> slips = {
        {"Monster", "Mon_0", "hp", "lots", "is not a number"},
        {"Monster", "Mon_1", "image", "nobody", "no sprite Monster/nobody"},
        {"Monster", "Mon_763", "passives", "Skill_MonBuff1", "cannot have Skill_MonBuff1"},
        {"Monster", "Mon_768", "passives", "Skill_MonBuff5", "cannot have Skill_MonBuff5"},
        {"Monster", "Mon_3", "physical_defence", "4", "physical_defence is too large"},
        {"Routine", "Routine_Once7", "target", "10", "out of range"},
        {"Doll", "Doll_2", "skill", "Skill_BigHit", "is no doll's skill"},
        {"Routine", "Routine_Once17", "target", "Mon_9", "Monster.csv has no Mon_9"},
        {"Item", "Item_BA_27", "description", "one, two", "cannot hold a comma"},
        {"Item", "Item_BA_28", "effect_key", "unwritten", "no text unwritten"},
        {"Item", "Item_SP_15", "type", "0", "cannot be special"},
        {"Item", "Item_BA_0", "id", "Item_SP_160", "mistaken for Item_SP_16"},
        {"Dungeon", "Dungeon_1", "elites", "Mon_999", "Monster.csv has no Mon_999"},
        {"Dungeon", "Dungeon_2", "bosses", "1@Mon_765", "cannot use Skill_Nug"},
        {"Dungeon", "Dungeon_24", "floors", "1", "needs 2 floors"},
        {"Dungeon", "Dungeon_40", "monsters", "Mon_0", "other side of dream 35"},
        {"Reward", "Reward_3", "boss", "100-2<Equip:Weapon_0", "too few"},
        {"Mission", "Mission_1", "start_dialogue", "silence", "no such dialogue"},
        {"Mission", "Mission_2", "goal", "Active_Skill", "nothing feeds"},
        {"Mission", "Mission_12", "character", "hero", "no draw would count"},
        {"Quest", "Quest_3", "demand", "Item_SP_61/1", "nothing gives Item_SP_61"},
        {"Skill", "Skill_Defence", "description_en", "Guard for {0}.", "other placeholders"},
        {"DreamItem", "DItem_0", "buff", "Stun/1/100", "for ever"},
    };
    std::vector<std::string> expected;
    for (const Slip& slip : slips) {
        // The pattern ties file, line and complaint to one log line, since [^\n]* cannot cross
        // into the next. Commit runs while the pattern is built and supplies the line.
        expected.push_back(fmt::format("assets/tables/{}.csv:{}: [^\n]*{}", slip.table, Commit(slip), slip.complaint));
    }
    // A monster of the later dreams with the health of an early one.
    Commit({"Monster", "Mon_81", "hp", "60", ""});
    // A health of 60 is a valid number, so the monster's own row is not blamed. The fault shows
    // when dreams are compared and is reported at the dungeon's row, whose line is left open.
    expected.push_back("assets/tables/Dungeon.csv:[0-9]+: Dungeon_35: [^\n]*hp leaps");
    const std::string faults = FaultsOfTables();
    for (const std::string& fault : expected) EXPECT_THAT(faults, ContainsRegex(fault));
}

TEST(BrokenContent, ATableTooThinForItsDrawsIsReported) {
    for (const std::string table : {"DungeonMarket", "Market", "SkillShop", "Bless", "Quest"}) {
        std::vector<std::string> lines = Split(Assets::ReadText("CSV/" + table).value_or(""), "\n");
        lines.resize(3);
        Assets::Override("CSV/" + table, Join(lines, "\n"));
    }
    const std::string faults = FaultsOfTables();
    for (const char* fault : {"/DungeonMarket.csv:1: needs 6", "/Market.csv:1: needs 8", "/SkillShop.csv:1: career 2",
                              "/Bless.csv:1: needs 3 repeatable", "/Quest.csv:1: needs 24"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
}

TEST(BrokenContent, AWrongTextIsReportedWithFileAndLine) {
    // Each entry is a "//" line followed by its text, which puts the texts on even lines. The
    // first entry is correct: {0} and {0:N0} count as the same placeholder in spite of the format.
    const std::vector<SourceFile> files = {{"a.txt",
                                            "//\nsound||好{0}||Good {0:N0}||\n"
                                            "//\nsound||好||Good||\n"
                                            "//\nhalf||半||||\n"
                                            "//\ncount||{0}个||{1} of them||\n"
                                            "//\nopen||开||Open\n"
                                            "//\nline||cat#猫#1#none#好>1||cat#Cat#1#none#Two diamonds>1||\n"
                                            "//\nodd||\U0001F9F8||Doll||\n"}};
    Content content(ReadTexts(files));
    CheckCharacters(files);
    CheckNamesInCode(content, {{"a.cpp", "Language::Get(\"sound\");\nRefuse(\"mute\");\nGive(\"Item_BA_999\");"}});
    // The exact list also proves that nothing else is reported, such as the first line of a.cpp,
    // whose text exists. The order follows the calls: reading, characters, then names in code.
    EXPECT_THAT(Log::TakeErrors(),
                testing::ElementsAre(
                    "a.txt:4: sound: already defined at a.txt:2", "a.txt:6: half: a language is missing",
                    HasSubstr("a.txt:8: count: the languages have different"), HasSubstr("a.txt:10: a text is written"),
                    HasSubstr("a.txt:12: line: the markup"), "a.txt:14: the fonts lack U+1F9F8",
                    "a.cpp:2: no text mute", "a.cpp:3: Item.csv has no Item_BA_999"));
}

TEST(BrokenContent, AWrongLayoutIsReportedWithFileAndLine) {
    Assets::Override("layouts/start/screen.xml", R"(<canvas name="MainCanvas">
        <image sprite="UI/nothing"/>
        <button text="unwritten"/>
        <button on-click="Vanish"/>
    </canvas>)");
    // The scene lets Hero_2 speak. The fault is reported against dialogue.xml, where the figure is
    // wanted, and not against the text.
    Assets::Override("OrvulanConversation", "cameo\n1,Hero_2#Seren#1#none#Hello>1\n@\n");
    CheckLayouts();
    const std::string faults = TakeLoggedErrors();
    EXPECT_THAT(faults, ContainsRegex("start/screen.xml:2: [^\n]*no sprite UI/nothing"));
    EXPECT_THAT(faults, ContainsRegex("start/screen.xml:3: [^\n]*no text unwritten"));
    EXPECT_THAT(faults, HasSubstr("start/screen.xml:4: Vanish is no action"));
    EXPECT_THAT(faults, HasSubstr("dialogue.xml:1: Hero_2 speaks in the scene cameo but has no figure"));
}

}  // namespace
