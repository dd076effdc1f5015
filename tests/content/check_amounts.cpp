// How much of a world the game promises.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <fmt/core.h>

#include "content/checks.h"
#include "core/constant.h"
#include "engine/assets/assets.h"
#include "engine/base/numbers.h"

namespace {

// Sets lower bounds on what the tables hold and passes each of them to Content::Require. Small
// helpers count rows, look up ids, walk numbered ids and count distinct values, and the checks
// after them are lists of such demands. CheckAmounts is the way in; its checks share only the
// content they read, and none relies on an earlier one.
void RequireRows(Content& content, const std::string& table, size_t least) {
    Content::Require(content.Rows(table).size() >= least, table, fmt::format("needs {} rows", least));
}

void RequireId(Content& content, const std::string& table, const std::string& id) {
    Content::Require(content.Find(table, id), table, "needs a row " + id);
}

/// The code counts through the ids of these tables, which are the table's name and a number.
void RequireNumbered(Content& content, const std::string& table, int first, size_t count) {
    for (size_t i = 0; i < count; ++i) RequireId(content, table, fmt::format("{}_{}", table, first + i));
}

// The set drops duplicates, so the cells 1, 1 and 2 count as two values. An empty cell counts as a
// value too.
void RequireDifferent(Content& content, const std::string& table, const char* column, size_t least) {
    std::set<std::string> values;
    for (const Entry& row : content.Rows(table)) values.insert(row.Text(column));
    Content::Require(values.size() >= least, table, fmt::format("needs {} different values of {}", least, column));
}

void CheckDreams(Content& content) {
    RequireNumbered(content, "Dungeon", 0, 51);
    // Asks for Dungeon_60 to 71, 96 to 107 and 132 to 143; numbers between these blocks may be
    // absent.
    for (const int first_echo : {60, 96, 132}) RequireNumbered(content, "Dungeon", first_echo, 12);
    RequireDifferent(content, "Dungeon", "background", 10);
    // The bound is the row count itself, so two dreams with the same reward already fall short.
    RequireDifferent(content, "Dungeon", "reward", content.Rows("Dungeon").size());
    const auto is_wave_dream = [](const Entry& dream) { return dream.Text("floors") == "0"; };
    Content::Require(std::ranges::any_of(content.Rows("Dungeon"), is_wave_dream), "Dungeon", "needs a wave dream");
}

void CheckBosses(Content& content) {
    // Counted over all monsters, so a loop that a boss shares with a common monster is not its
    // own.
    std::map<std::string, int> users_of_loop;
    for (const Entry& monster : content.Rows("Monster")) ++users_of_loop[monster.Text("action_loop")];
    std::set<std::string> bosses;
    for (const Entry& dream : content.Rows("Dungeon")) {
        for (const std::string& entry : dream.List("bosses")) {
            // An entry such as 3@Mon_5 gives Mon_5.
            const Entry* boss = content.Find("Monster", Split(entry, "@").back());
            if (boss && users_of_loop[boss->Text("action_loop")] == 1) bosses.insert(boss->id());
        }
    }
    Content::Require(bosses.size() >= 20, "Monster", "needs 20 bosses with action loops of their own");
}

void CheckWorkshops(Content& content) {
    RequireRows(content, "Equip", 100);
    RequireDifferent(content, "Equip", "position", 4);
    RequireRows(content, "EquipGroup", 10);
    RequireDifferent(content, "EquipSmith", "smith_level", 25);
    RequireDifferent(content, "ItemSmith", "smith_level", 20);
    RequireRows(content, "FoodSmith", 20);
}

void CheckCharacters(Content& content) {
    // Each tree ends in a line with @, so the signs count the trees. A file that cannot be read
    // counts as none and fails.
    const auto trees = std::ranges::count(Assets::ReadText("CSV/TalentTree").value_or(""), '@');
    Content::Require(trees >= 8, "TalentTree", "needs a tree for each of the 8 heroes");
    // With 20 dolls this asks for Doll_0 to Doll_19, so a gap in the numbers fails even above the
    // minimum of 16.
    RequireNumbered(content, "Doll", 0, std::max<size_t>(16, content.Rows("Doll").size()));
    for (const std::string_view skill : MemberNames(SkillType{})) RequireId(content, "Skill", std::string(skill));
}

void CheckGoals(Content& content) {
    RequireNumbered(content, "Mission", 0, std::max<size_t>(45, content.Rows("Mission").size()));
    RequireRows(content, "Quest", 24);
    RequireDifferent(content, "Routine", "group", 3);
    for (const char* id : {"Ach1", "Ach2", "Ach3", "Ach4"}) RequireId(content, "Achievement", id);
}

}  // namespace

void CheckAmounts(Content& content) {
    CheckDreams(content);
    RequireRows(content, "Monster", 90);
    CheckBosses(content);
    CheckWorkshops(content);
    CheckCharacters(content);
    CheckGoals(content);
}
