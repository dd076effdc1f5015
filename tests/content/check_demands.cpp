// What the rules take for granted of the tables, and would answer with a stuck player rather than with an error.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "content/checks.h"
#include "dungeon/dreams.h"
#include "engine/base/numbers.h"

namespace {

using Ids = std::set<std::string>;

// Checks what the tables must promise each other: that needed items are given, that dreams and
// monsters fit together, and that draws have enough rows to choose from. CheckDemands is the way
// in and expects content.given and content.needed to be filled already. The checks cut cells apart
// without judging their form, which check_cells.cpp does. Rows that cannot be found are mostly
// passed over here, and many unreadable numbers fall back to a default.
constexpr int kHighestRunLevel = 1000;
constexpr double kWaveHardIndex = 2.75;

// Compares the text, so only a type written exactly "0" is special.
bool IsSpecial(const Entry& item) { return item.Text("type") == "0"; }

int CountRows(Content& content, const std::string& table, const auto& passes) {
    return static_cast<int>(std::ranges::count_if(content.Rows(table), passes));
}

// Items

void CheckSources(Content& content) {
    // The complaint goes to the row that asks for the item, since that is where the demand was
    // written.
    for (const auto& [item, row] : content.needed) row->Require(content.given.contains(item), "nothing gives " + item);
    // The door, the gamble, smith levels and whetting ask for these in the code.
    for (const int number : {15, 16, 17, 60, 62, 63, 64, 65, 66, 67}) {
        // An item that has no row is passed over; this check is only about where existing items
        // come from.
        const Entry* item = content.Find("Item", "Item_SP_" + NumberText(number));
        if (item) item->Require(content.given.contains(item->id()), "nothing gives this item");
    }
}

// Four fixed ids join the materials of both recipe tables, with "X*3" cut down to "X".
// CheckItemTypes and CheckSubstrings both build on this set.
Ids SmithingMaterials(Content& content) {
    Ids materials = {"Item_SP_15", "Item_SP_16", "Item_SP_17", "Item_SP_63"};
    for (const char* table : {"EquipSmith", "ItemSmith"}) {
        for (const Entry& recipe : content.Rows(table)) {
            for (const std::string& material : recipe.List("materials")) materials.insert(CutAt(material, '*').before);
        }
    }
    return materials;
}

void CheckItemTypes(Content& content) {
    constexpr int kLastDreamSupply = 139;
    const Ids materials = SmithingMaterials(content);
    Ids special = {"Item_SP_0", "Item_SP_1", "Item_SP_59", "Item_SP_62"};
    // Recipe items join the fixed ids that must be special. An id that is also a smithing material
    // fails whatever its type, so the two sets must stay apart.
    for (const Entry& dish : content.Rows("FoodSmith")) special.insert(dish.Text("recipe_item"));

    for (const Entry& item : content.Rows("Item")) {
        const std::string& id = item.id();
        item.Require(!materials.contains(id) || !IsSpecial(item), "a smithing material cannot be special");
        if (special.contains(id) || id.starts_with("DollFavor_") || id.starts_with("Clip_Doll_")) {
            item.Require(IsSpecial(item), "must be special");
        }
        // Item_DU_140 leaves 140 and fails, while Item_DU_139 passes. An id of another kind does
        // not parse as a number, becomes 0 and passes.
        item.Require(ParseInt(ReplaceAll(id, "Item_DU_", "")).value_or(0) <= kLastDreamSupply,
                     "the number is too high");
    }
}

/// The workshops find materials and recipes in a bag by substring.
void CheckSubstrings(Content& content) {
    // Gathers each id that is looked for by substring: smithing materials, recipe items, and
    // ingredients cut from "Item:X*2" to "X".
    Ids sought = SmithingMaterials(content);
    for (const Entry& dish : content.Rows("FoodSmith")) {
        sought.insert(dish.Text("recipe_item"));
        for (const std::string& entry : dish.List("ingredients"))
            sought.insert(CutAt(CutAt(entry, ':').after, '*').before);
    }
    for (const std::string& id : sought) {
        const Entry* item = content.Find("Item", id);
        if (!item) continue;
        for (const Entry& other : content.Rows("Item")) {
            // An item is told from itself by address, so Find and Rows must hand out the same
            // stored rows. Copies would make each item clash with itself.
            if (&other == item || !Contains(other.id(), id)) continue;
            // Item_SP_15 is also found inside Item_SP_150. Such a pair is allowed only if exactly
            // one of the two is special.
            other.Require(IsSpecial(other) != IsSpecial(*item), "would be mistaken for " + id);
        }
    }
}

// Dreams and monsters

Ids SkillsOf(Content& content, const std::string& monster_id) {
    // Joins the passives with the skills of the action loop, where a turn "Skill_Yeb/3" gives
    // Skill_Yeb. A monster without a row has no skills, and one whose loop is missing has only its
    // passives, so callers need not test for either. The word "attack" may be in the result too.
    const Entry* monster = content.Find("Monster", monster_id);
    if (!monster) return {};
    Ids skills;
    for (const std::string& passive : monster->List("passives")) skills.insert(passive);
    if (const Entry* loop = content.Find("ActionLoop", monster->Text("action_loop"))) {
        for (const std::string& turn : loop->cells()) skills.insert(CutAt(turn, '/').before);
    }
    return skills;
}

void CheckDreamShape(const Entry& dream) {
    const int number = DungeonManager::DreamNumber(dream.id());
    const double floors = dream.Number("floors");
    // The column holds two numbers: "1.5;2" gives 1.5. An unreadable one becomes 0, which is below
    // both limits and fails.
    const double hard_index = ParseDouble(CutAt(dream.Text("hard_index;strength"), ';').before).value_or(0);
    // Holds for dream 0 alone, which must have 3 to 6 floors.
    dream.Require(number != 0 || (floors >= 3 && floors <= 6), "the achievements count on 3 floors or a few more");
    // In effect, dreams 24 to 35 and those from 60 up need 2 floors, which also rules out a wave
    // dream there. Below 24 and from 36 to 59 this line lets any number pass.
    dream.Require(floors >= 2 || number < 24 || (number > 35 && number < 60), "an area's dream needs 2 floors");
    // A wave dream needs at least 2.75, any other dream at least 1.
    dream.Require(hard_index >= (floors == 0 ? kWaveHardIndex : 1), "the hard index is too low");
}

/// The masks count their changes in the room's own counter, which holds a wave room's waves and the blessings that a
/// beaten boss leaves. Two holders of the shielding skill could never be hurt.
void CheckDreamMonsters(Content& content, const Entry& dream) {
    // Reports each forbidden skill that the monster has, so one monster can give several reports
    // on the same dream.
    const auto forbid = [&](const std::string& monster, std::initializer_list<const char*> skills) {
        const Ids known = SkillsOf(content, monster);
        for (const char* skill : skills) {
            if (known.contains(skill)) dream.Report(fmt::format("{} cannot use {} here", monster, skill));
        }
    };
    // A common monster comes in numbers, fills the waves, and stands in for a floor's boss.
    for (const std::string& common : dream.List("monsters"))
        forbid(common, {"Skill_Yeb", "Skill_Nug", "Skill_MonBuff5"});
    // A wave dream's cell is one bare id with no floor before it, so the whole text is the monster
    // and the loop below must not run.
    if (dream.Number("floors") == 0) return forbid(dream.Text("bosses"), {"Skill_Yeb", "Skill_Nug"});
    for (const std::string& entry : dream.List("bosses")) {
        const auto [floor, boss] = CutAt(entry, '@');
        // A floor that is no number gives an empty optional, which compares as less than any value
        // and passes here; the cell rules are what reject it.
        dream.Require(ParseDouble(floor) <= dream.Number("floors"), boss + " waits below the last floor");
        // Only the boss of the last floor may have these two skills. The floors are compared as
        // text, so "03" would not count as floor 3.
        if (floor != dream.Text("floors")) forbid(boss, {"Skill_Yeb", "Skill_Nug"});
    }
}

/// Monsters are multiplied steeply from dream 35 and again from 45, so no bases suit two of these stretches.
void CheckStretches(Content& content) {
    std::map<std::string, int> stretch_of;
    for (const Entry& dream : content.Rows("Dungeon")) {
        const int number = DungeonManager::DreamNumber(dream.id());
        // The two comparisons add up to 0 below dream 35, 1 from 35 to 44, and 2 from 45 on.
        const int stretch = (number >= 35) + (number >= 45);
        for (const char* column : {"monsters", "elites", "bosses"}) {
            for (const std::string& entry : dream.List(column)) {
                const std::string monster = Split(entry, "@").back();
                // try_emplace stores the stretch at the first meeting and afterwards returns the
                // stored one. A monster met in dream 34 and then in 36 has 0 against 1, and the
                // dream that comes later in the table gets the report.
                dream.Require(stretch_of.try_emplace(monster, stretch).first->second == stretch,
                              monster + " is also met on the other side of dream 35 or 45");
            }
        }
    }
}

/// Defence is taken off every hit and grows with the dream's strength alone, so a large base makes a monster that
/// the hero of its dreams cannot scratch.
void CheckDefences(Content& content) {
    // The limit is on the base value in the table, before a dream's strength is applied.
    constexpr double kMostDefence = 1;
    for (const Entry& monster : content.Rows("Monster")) {
        for (const char* column : {"physical_defence", "magic_defence"}) {
            monster.Require(monster.Number(column) <= kMostDefence, fmt::format("{} is too large", column));
        }
    }
}

/// Monsters that skills bring into a fight, each with a skill that it must not have.
void CheckSummoned(Content& content) {
    constexpr std::array<std::pair<const char*, const char*>, 8> kSummoned = {{
        {"Mon_763", "Skill_MonBuff1"},
        {"Mon_764", "Skill_MonBuff2"},
        {"Mon_765", "Skill_Yeb"},
        {"Mon_766", "Skill_Nug"},
        {"Mon_768", "Skill_Abhoth"},
        {"Mon_770", "Skill_MonBuff5"},
        {"Mon_772", "Skill_MonBuff7"},
        {"Mon_773", "Skill_MonBuff7"},
    }};
    for (const auto& [id, skill] : kSummoned) {
        const Entry* monster = content.Find("Monster", id);
        // Reported against the table, because a missing monster has no row to carry the fault; the
        // next line then skips it.
        Content::Require(monster, "Monster", fmt::format("a skill brings in {}", id));
        if (monster) monster->Require(!SkillsOf(content, id).contains(skill), fmt::format("cannot have {}", skill));
    }
    // The bubbles and the keys come in twos, and the entourage stands beside its boss.
    for (const char* id : {"Mon_768", "Mon_770", "Mon_772", "Mon_773"}) {
        // A missing monster has been reported by the loop above, so it is passed over here.
        const Entry* monster = content.Find("Monster", id);
        if (monster) monster->Require(!SkillsOf(content, id).contains("Skill_MonBuff5"), "cannot have Skill_MonBuff5");
    }
}

/// From dream 35 on, and again from 45, the rules multiply a monster's health and attack by the dream's place on the
/// map, so the monsters met there need bases small enough that the step stays a step.
void CheckStepsAt35And45(Content& content) {
    constexpr double kLargestStep = 4;
    // Gives the average base of a dream's common monsters times the factor for its place. A dream
    // without a row, or without known monsters, gives 0.
    const auto strength_of_commons = [&content](int number, const char* column) {
        const Entry* dream = content.Find("Dungeon", "Dungeon_" + NumberText(number));
        if (!dream) return 0.0;
        // The place is one more than the number. Dream 34 has place 35 and factor 1. Dream 35 has
        // place 36, so health gets 5 + 3 * 6 = 23 and attack 2 + 2 * 6 = 14.
        const int place = number + 1;
        double factor = 1;
        if (place > 35) factor *= column == std::string("hp") ? 5 + 3 * (place % 30) : 2 + 2 * (place % 30);
        // This multiplies the factor above and does not replace it. For health, dream 44 has 5 + 3
        // * 15 = 50, while dream 45 has (5 + 3 * 16) * (5 + 5 * 1) = 530. That is 10.6 times as
        // much, so the bases must shrink to keep the step within 4.
        if (place > 45) factor *= column == std::string("hp") ? 5 + 5 * (place % 45) : 3 + 3 * (place % 45);
        double total = 0;
        int count = 0;
        for (const std::string& id : dream->List("monsters")) {
            // Monsters without a row are left out of both sum and count, so they do not pull the
            // average down.
            if (const Entry* monster = content.Find("Monster", id)) total += monster->Number(column), ++count;
        }
        return count == 0 ? 0.0 : factor * total / count;
    };
    for (const int number : {35, 45}) {
        const Entry* dream = content.Find("Dungeon", "Dungeon_" + NumberText(number));
        for (const char* column : {"hp", "attack"}) {
            const double before = strength_of_commons(number - 1, column);
            const double after = strength_of_commons(number, column);
            // Tested both ways, so a fall to less than a quarter is reported like a leap to more
            // than four times.
            if (dream && (after > kLargestStep * before || before > kLargestStep * after)) {
                dream->Report(fmt::format("the monsters' {} leaps from {:.3g} to {:.3g}: shrink their bases", column,
                                          before, after));
            }
        }
    }
}

void CheckMonsterSkillsAreUsed(Content& content) {
    // Collects the skills of all monsters first, since a skill is at fault only if none of them
    // has it.
    Ids used;
    for (const Entry& monster : content.Rows("Monster")) used.merge(SkillsOf(content, monster.id()));
    for (const Entry& skill : content.Rows("Skill")) {
        skill.Require(skill.Text("user") != "1" || used.contains(skill.id()), "no monster uses it");
    }
}

void CheckDreamItems(Content& content) {
    // The name before the first slash is compared: "Stun/1/2" is refused, and an empty buff
    // passes.
    const Ids endless = {"Revive", "Stun", "Singing"};
    for (const Entry& item : content.Rows("DreamItem")) {
        item.Require(!endless.contains(CutAt(item.Text("buff"), '/').before), "this buff would hold for ever");
    }
}

// Draws that fill a fixed number of cards

void CheckShopSizes(Content& content) {
    // Counts the rows already open at that area, so those for area 1 are counted again in the 9
    // that area 4 needs.
    const auto open_with = [&content](int areas) {
        return CountRows(content, "DungeonMarket", [areas](const Entry& row) { return row.Number("areas") <= areas; });
    };
    Content::Require(open_with(1) >= 6 && open_with(4) >= 9, "DungeonMarket", "needs 6 rows at first, 9 from area 4");
    // A row of weight 0 does not count as an offer.
    const auto is_drawn = [](const Entry& row) { return row.Number("weight") > 0; };
    Content::Require(CountRows(content, "Market", is_drawn) >= 8, "Market", "needs 8 rows");
    Content::Require(CountRows(content, "MatShopItems", is_drawn) >= 9, "MatShopItems", "needs 9 rows");
    // An upper limit, unlike the demands above: a tenth row would have no place.
    Content::Require(content.Rows("Welfare").size() <= 9, "Welfare", "has room for 9 rows");
}

/// How many offers there are at each run level.
class OffersByLevel {
public:
    // Raises the count of every level from lowest to highest, both included. The range is held
    // within 1 and 1000, and an upper end that is no number, such as "/", becomes 1000. A lower
    // end above the upper one adds nothing.
    void Add(std::string_view lowest, std::string_view highest) {
        const int last = std::min(ParseInt(highest).value_or(kHighestRunLevel), kHighestRunLevel);
        for (int level = std::max(ParseInt(lowest).value_or(1), 1); level <= last; ++level) ++counts_[level];
    }
    // The level must be from 1 to 1000. Past the end there would be no element to read, and index
    // 0 is never raised, so starting there would give 0.
    int FewestFrom(int level) const { return *std::min_element(counts_.begin() + level, counts_.end()); }

private:
    // One longer than the highest level, so that a level is its own index.
    std::array<int, kHighestRunLevel + 1> counts_{};
};

void CheckOffersByLevel(Content& content) {
    // All three careers are entered beforehand, so one without a single scroll has counts of 0 and
    // fails instead of being passed over.
    std::map<std::string, OffersByLevel> scrolls = {{"0", {}}, {"1", {}}, {"2", {}}};
    for (const Entry& row : content.Rows("SkillShop")) {
        // "1@5/20" gives career 1 and levels 5/20, which the next line cuts into the two ends.
        const auto [career, levels] = CutAt(row.Text("career@levels"), '@');
        scrolls[career].Add(CutAt(levels, '/').before, CutAt(levels, '/').after);
    }
    for (const auto& [career, offers] : scrolls) {
        Content::Require(offers.FewestFrom(1) >= 7 && offers.FewestFrom(50) >= 11, "SkillShop",
                         "career " + career + " needs 7 scrolls at every level, and 11 from level 50");
    }

    OffersByLevel blessings;
    for (const Entry& row : content.Rows("Bless")) {
        // Only blessings that can repeat, need no more than cat level 1 and have a weight are
        // counted, so the minimum holds whatever else the player has.
        if (row.Text("repeat") == "0" || row.Number("cat_level") != 1 || row.Number("weight") == 0) continue;
        blessings.Add(row.Text("min_level"), row.Text("max_level"));
    }
    Content::Require(blessings.FewestFrom(1) >= 3, "Bless", "needs 3 repeatable blessings at every level");
}

void CheckForgeProducts(Content& content) {
    for (int rarity = 1; rarity <= 5; ++rarity) {
        const auto is_of_rarity = [rarity](const Entry& row) { return row.Number("rarity") == rarity; };
        // Equipment counts by rarity alone, but an item must also not be special, not be an
        // Item_DU_ and not have either of the two words in its name. An item that fails one of
        // these does not fill the rarity.
        const auto is_product = [&is_of_rarity](const Entry& item) {
            const std::string name = item.Text("name");
            return is_of_rarity(item) && !IsSpecial(item) && !item.id().starts_with("Item_DU_") &&
                   !Contains(name, "菜谱") && !Contains(name, "秘籍");
        };
        const std::string demand = "the forge needs a product of rarity " + NumberText(rarity);
        Content::Require(CountRows(content, "Equip", is_of_rarity) > 0, "Equip", demand);
        Content::Require(CountRows(content, "Item", is_product) > 0, "Item", demand);
    }
}

// The story

void CheckMission(Content& content, const Entry& mission) {
    // The demands that need only the mission's own row come first, because the function returns
    // early when its location is no dream.
    const std::string goal = mission.Text("goal");
    mission.Require(goal != "Active_Skill" && goal != "None", "nothing feeds this goal");
    mission.Require(goal != "Clear_Area" || mission.Text("parameter") == "0", "only difficulty 0 is on the map");
    // Only doll draws are counted as they happen; hero draws are credited once, at the start, by what they left.
    mission.Require(goal != "Lotter" || Contains(mission.Text("character"), "doll"), "no draw would count for it");
    if (mission.id() == "Mission_0") {
        // The dream must be Dungeon_0 and the goal one of killing or of dungeons, such as
        // Kill_Monster or Clear_Dungeon.
        mission.Require(
            mission.Text("location") == "Dungeon_0" && (goal.starts_with("Kill_") || Contains(goal, "Dungeon")),
            "the first mission must need nothing but the bed");
    }
    const Entry* dream = content.Find("Dungeon", mission.Text("location"));
    if (!dream) return;
    const bool counts_floors = goal == "Clear_Dungeon" || goal == "Reach_DungeonFloor";
    // A demand of 4 in a dream of 3 floors fails. A wave dream has 0 floors, so it cannot serve
    // these goals with any demand above 0.
    if (counts_floors)
        mission.Require(mission.Number("demand") <= dream->Number("floors"), "the dream lacks the floors");
    if (goal == "Monster_Item" || goal == "Boss_Item") {
        mission.Require(dream->Number("floors") > 0, "a wave dream drops no mission item");
    }
}

}  // namespace

// CheckSources reads the lists of given and needed items, so whatever fills them has to run before
// this. The checks themselves do not depend on each other.
void CheckDemands(Content& content) {
    CheckSources(content);
    CheckItemTypes(content);
    CheckSubstrings(content);
    for (const Entry& dream : content.Rows("Dungeon")) {
        CheckDreamShape(dream);
        CheckDreamMonsters(content, dream);
    }
    CheckStretches(content);
    CheckDefences(content);
    CheckSummoned(content);
    CheckStepsAt35And45(content);
    CheckMonsterSkillsAreUsed(content);
    CheckDreamItems(content);
    CheckShopSizes(content);
    CheckOffersByLevel(content);
    CheckForgeProducts(content);
    for (const Entry& mission : content.Rows("Mission")) CheckMission(content, mission);
}
