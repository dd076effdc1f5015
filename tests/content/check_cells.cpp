// The grammar of every table. docs/CONTENT.md says what the columns mean.
#include <set>
#include <string>
#include <vector>

#include "content/cell_rules.h"
#include "content/checks.h"
#include "core/constant.h"
#include "core/records/item.h"
#include "engine/assets/assets.h"
#include "engine/base/numbers.h"
#include "missions/mission_catalogue.h"
#include "shell/item_slots.h"

namespace {

// Runs every row of the tables through rules for its columns, each rule a small tree of the
// values, references and shapes from cell_rules.h. Check splits the column names, wraps each text
// in a Cell with its row and column, and calls the rule, which complains through the cell. Action
// loops and talent trees are walked by hand, because their cells are not found by column name.
// CheckCells is the way in; what one cell demands of other tables' rows beyond a reference belongs
// in check_demands.cpp.
struct ColumnRule {
    std::string names;  ///< of one column, or of several with blanks between
    Rule rule;
};

// The same column may be listed twice, as the id of Doll and the goods of DungeonMarket are; both
// rules then run on it.
void Check(Content& content, const std::string& table, const std::vector<ColumnRule>& columns) {
    for (const Entry& row : content.Rows(table)) {
        // With a wrong length, cells after the fault would be read under the wrong names, so the
        // row gets one report and its rules are skipped.
        if (!row.FitsHeader()) {
            row.Report("the row and the header differ in length: a cell cannot hold a comma");
            continue;
        }
        for (const auto& [names, rule] : columns) {
            // Names are cut at blanks, so "on_map in_battle" runs one rule on two columns, while
            // "hard_index;strength" stays a single name.
            for (const std::string& name : Split(names, " ")) rule({content, row, name, row.Text(name)});
        }
    }
}

// The enum is the list of allowed words, so a new member is accepted here without an edit.
template <class Enum>
Rule MemberOf() {
    return [](const Cell& cell) { cell.Require(ParseEnum<Enum>(cell.text).has_value(), "is unknown to the code"); };
}

Rule Flag() { return Whole(0, 1); }
Rule Rarity() { return Whole(1, 5); }
Rule Career() { return Whole(0, 2); }
// The upper bound follows the enum: with five members the cell may hold 0 to 4.
Rule Element() { return Whole(0, EnumCount<ElementTag>() - 1); }
Rule Damage() { return Whole(0, EnumCount<DamageType>() - 1); }
// Reads cells such as "X*3": a reference, the sign, then a count of at least 1. The caller's rule
// decides how the id is looked up.
Rule Counted(Rule id) { return Pair(std::move(id), '*', Whole(1)); }
// In RepeatedIn the braces take the row's id and not the cell, so the name in row Item_X is
// compared with the text Item_X_0.
Rule Name() { return RepeatedIn("{}_0"); }

// A cell such as "Item:X*2;Equip:Y;Energy:5" passes. Only items carry an id with a count;
// equipment is a bare id and energy a bare number. ListOf asks for at least one entry, so a reward
// cell cannot be empty.
Rule Rewards() {
    return ListOf(';', Tagged({{"Item", Counted(GivenItem())}, {"Equip", Id("Equip")}, {"Energy", Whole(1)}}));
}

/// Items share pictures by rules of their own, and one without any is shown as a diamond.
void HasItemIcon(const Cell& cell) {
    constexpr char kDiamond[] = "Item_SP_0";
    const Item item(cell.text, 1, static_cast<ItemType>(ToInt(cell.row.Number("type"))), 1);
    // A path that ends in the diamond's name means the lookup fell back to it. The diamond itself
    // is let through first, since that ending is right for it.
    cell.Require(item.id == kDiamond || !ViewManager::ItemIconPath(item).ends_with(kDiamond), "no sprite");
}

void CheckItems(Content& content) {
    Check(content, "Item",
          {{"id", HasItemIcon},
           {"name", Name()},
           {"type", Whole(0, EnumCount<ItemType>() - 1)},
           {"rarity", Rarity()},
           {"effect_key", HasText("{}")},
           {"description", RepeatedIn("{}_2")},
           {"on_map in_battle", Flag()},
           {"targets", Optional(ListOf('/', Whole(0, 3)))},
           {"sell_price", Whole()}});
    // Range alone would also accept a single number, so the Pair beside it insists on the slash:
    // "3/7" passes, "5" does not, and Optional lets an empty cell through. Both rules are needed,
    // because the Pair accepts any text on its two sides.
    Check(content, "Equip",
          {{"id", All({HasSprite("EquipIcon/{}"), HasText("Des_{}")})},
           {"name", Name()},
           {"position", OneOf({"0", "2", "3", "4"})},
           {"rarity", Rarity()},
           {"VIT HEL SPI DEX LUC shield", Optional(All({Pair(Anything(), '/', Anything()), Range('/')}))},
           {"sell_price", Whole()},
           {"set", Optional(Id("EquipGroup"))}});
    Check(content, "EquipGroup",
          {{"name", Name()},
           {"number_type", OneOf({"Fixed", "Percent"})},
           {"Max_HP Max_MP P_ATK M_ATK P_DEF M_DEF SPE DOG_R CRI CRI_R", Optional(Decimal())}});

    // Exactly three materials, each with its count, for both smithing tables. SmithingMaterials in
    // check_demands.cpp cuts the ids out of this form.
    const Rule materials = ListOf(';', Counted(NeededItem()), 3, 3);
    Check(content, "EquipSmith", {{"equipment", Id("Equip")}, {"smith_level", Whole(1)}, {"materials", materials}});
    Check(content, "ItemSmith", {{"item", Id("Item")}, {"smith_level", Whole(1)}, {"materials", materials}});
    // Ingredients keep the "Item:" tag although no other kind is allowed. CheckSubstrings cuts at
    // the colon and the star, so it relies on "Item:X*2".
    Check(content, "FoodSmith",
          {{"dish", GivenItem()},
           {"recipe_item", NeededItem()},
           {"ingredients", ListOf(';', Tagged({{"Item", Counted(NeededItem())}}), 1, 4)}});
}

void CheckDolls(Content& content) {
    // Each doll needs a row Clip_ plus its id in Item and a row of its own id in DollFavourBuff,
    // besides its pictures and texts.
    Check(content, "Doll",
          {{"id", All({HasSprite("Doll/{}"), HasSprite("Doll/head/{}"), HasText("{}_1"), Id("Item", "Clip_{}"),
                       Id("DollFavourBuff")})},
           {"id",
            [](const Cell& cell) {
                // Doll_3 leaves "3", so the texts sought are DollLine_3_shy, DollLine_3_fond and
                // DollLine_3_devoted. The piece keeps the row and column of the whole cell, so a
                // fault still points at the id.
                const Cell number = cell.Piece(CutAt(cell.text, '_').after);
                for (const std::string mood : {"shy", "fond", "devoted"}) HasText("DollLine_{}_" + mood)(number);
            }},
           {"name", Name()},
           {"career", Career()},
           {"rarity", Rarity()},
           {"portrait_scale", Decimal()},
           {"damage_type", Damage()},
           {"max_hp physical_attack magic_attack physical_defence magic_defence speed dodge start_fuel fuel_recovery",
            Pair(Decimal(), '/', Decimal())},
           {"skill", All({Id("Skill"),
                          [](const Cell& cell) {
                              const Entry* skill = cell.content.Find("Skill", cell.text);
                              // A skill that does not exist passes here, because the Id rule
                              // beside this one already covers it. Otherwise one wrong id would
                              // give two reports.
                              cell.Require(!skill || skill->Text("user") == "2", "is no doll's skill");
                          }})},
           {"element", Element()}});
    // Doll asks for a row here and this asks for a row in Doll, so the two tables must hold the
    // same ids.
    Check(content, "DollFavourBuff", {{"id", Id("Doll")}, {"stage_1 stage_2 stage_3 stage_4 stage_5", Id("Skill")}});
}

void CheckShopsAndGifts(Content& content) {
    const Rule currency = OneOf({"coin", "gem", "ad"});
    Check(content, "Market",
          {{"item", GivenItem()}, {"count weight", Whole(1)}, {"price", Range('/')}, {"currency", currency}});
    // Weight may be 0 here, unlike in Market. CheckShopSizes does not count such a row towards the
    // offers a shop needs.
    Check(content, "MatShopItems", {{"item", GivenItem()}, {"weight", Whole()}, {"count gem_price stock", Whole(1)}});
    // Goods are checked twice. The first rule checks tag and reference; the second speaks up only
    // where the currency is "ad", and there it allows nothing but items. Its inner rule is
    // Anything, since the first has already looked at the id.
    Check(content, "DungeonMarket",
          {{"goods", Tagged({{"Item", GivenItem()}, {"Equip", Id("Equip")}})},
           {"goods", ByColumn("currency", {{"ad", Tagged({{"Item", Anything()}})}}, Anything())},
           {"count weight areas", Whole(1)},
           {"price stock", Range('/')},
           {"currency", currency}});
    Check(content, "Welfare",
          {{"id", All({HasText("{}_0"), HasText("{}_1")})},
           {"uses_per_day cooldown_seconds", Whole()},
           {"rewards", ListOf(';', Counted(GivenItem()))},
           {"icon", HasSprite("ItemIcon/{}")},
           {"needs_video", OneOf({"Yes", "No"})}});
    // Items are written "X#2" in this table, with a different sign from the star used in rewards.
    Check(content, "DeliveryPackage",
          {{"name", Name()},
           {"message", RepeatedIn("{}_1")},
           {"sender sender_english", Filled()},
           {"equipment", Optional(ListOf(';', Id("Equip")))},
           {"items", ListOf(';', Pair(GivenItem(), '#', Whole(1)))}});
    Check(content, "Offline", {{"items", ListOf(';', Id("Item"))}, {"per_hour caps", ListOf(';', Decimal())}});
}

void CheckDreams(Content& content) {
    const Rule monster = Id("Monster");
    // A dream with 0 floors is a wave dream and writes two columns differently: monster_rooms is
    // one number of at least 1 instead of a range, and bosses is one bare monster id. Elsewhere
    // bosses lists floor and monster, as in "3@Mon_5;6@Mon_7", and may be empty.
    Check(content, "Dungeon",
          {{"name", Name()},
           {"hard_index;strength", Pair(Decimal(), ';', Decimal())},
           {"power", Decimal()},
           {"reward", Id("Reward")},
           {"floors", Whole()},
           {"empty_rooms chests cursed_chests material_boxes blessings events", Range('>')},
           {"monster_rooms", ByColumn("floors", {{"0", Whole(1)}}, Range('>'))},
           {"bosses", ByColumn("floors", {{"0", monster}}, Optional(ListOf(';', Pair(Whole(1), '@', monster))))},
           {"monsters elites", ListOf(';', monster)},
           {"background", All({HasText("Region_{}"), HasSprite("DungeonBg/{}_0"), HasSprite("DungeonBg/{}_1"),
                               HasSprite("DungeonBg/{}_2"), HasSprite("DungeonBg/{}_4")})}});

    // An item's amount must be written with both ends, as in "Item:X*2/5". The Pair is there
    // because Range would also take "Item:X*2". Equipment has no amount.
    const Rule drop = Tagged({{"Item", Pair(GivenItem(), '*', All({Pair(Anything(), '/', Anything()), Range('/')}))},
                              {"Equip", Id("Equip")}});
    // A group reads "50-2<Item:A*1/2;Item:B*1/1". The number after the dash, here 2, is the least
    // length of the list, so a group cannot draw more drops than it names. The list rule is
    // therefore built anew for each cell. When that number is unreadable the list falls back to 1,
    // and the Whole rule below complains about the number itself.
    const Rule group = [drop](const Cell& cell) {
        const int drawn = ParseInt(CutAt(CutAt(cell.text, '<').before, '-').after).value_or(1);
        Pair(Pair(Decimal(), '-', Whole(1)), '<', ListOf(';', drop, drawn))(cell);
    };
    // The signs nest from the outside in: > parts the groups, < ends a group's numbers, ; parts
    // the drops, then come the tag's colon, the star and the slash. A new shape must not reuse a
    // sign of an outer level.
    Check(content, "Reward",
          {{"chest cursed_chest material_box monster boss sweep elite wave", ListOf('>', group)},
           // The result page pays no equipment for a first clear.
           {"first_clear", ListOf(';', Tagged({{"Item", Counted(GivenItem())}}))}});
}

// Passives may be missing, but each monster must name an action loop, which SkillsOf later reads
// for its turns.
void CheckMonsters(Content& content) {
    Check(content, "Monster",
          {{"id", HasText("{}_1")},
           {"name", Name()},
           {"image", All({HasSprite("Monster/{}"), HasSprite("Monster/head/{}")})},
           {"damage_type", Damage()},
           {"passives", Optional(ListOf(';', Id("Skill")))},
           {"scale hp attack speed dodge physical_defence magic_defence", Decimal()},
           {"element", Element()},
           {"career", Career()},
           {"action_loop", Id("ActionLoop")}});

    const Rule turn = Or("attack", Pair(Id("Skill"), '/', Whole(1)));
    for (const Entry& loop : content.Rows("ActionLoop")) {
        // Without this an empty loop would pass, since the loop over its cells would have nothing
        // to check.
        loop.Require(!loop.cells().empty(), "the loop has no turn");
        // Every cell of the row is one turn: the word "attack", or a skill and a number of at
        // least 1, such as "Skill_Yeb/3". The column name "action" is given by hand for the
        // reports.
        for (const std::string& action : loop.cells()) turn({content, loop, "action", action});
    }
}

void CheckPowers(Content& content) {
    // Makes a rule that compares an English cell with a Chinese column of the same row: both are
    // empty or both are written, and their placeholders match. The column name is captured by
    // value because the rule runs after this call has returned.
    const auto like = [](std::string chinese) -> Rule {
        return [chinese](const Cell& cell) {
            const std::string other = cell.row.Text(chinese);
            cell.Require(cell.text.empty() == other.empty(), "is written in one language only");
            cell.Require(Placeholders(cell.text) == Placeholders(other), "has other placeholders than the Chinese");
        };
    };
    // Each id must be a member of SkillType, and CheckCharacters asks for a row for each member,
    // so enum and table match both ways. In user, 2 marks a doll's skill and 1 a monster's, as
    // CheckDolls and CheckMonsterSkillsAreUsed read it.
    Check(content, "Skill",
          {{"id", All({MemberOf<SkillType>(), HasSprite("Skill/{}")})},
           {"name description name_en", Filled()},
           {"user", Whole(0, 2)},
           {"target", Optional(Whole(0, 2))},
           {"cooldown cost", Optional(Whole())},
           {"damage_type", Optional(Damage())},
           {"active", Flag()},
           {"element", Optional(Element())},
           {"description_en", like("description")},
           {"buff_description_en", like("buff_description")}});
    Check(content, "ItemToSkill", {{"id", Id("Item")}, {"skill", Id("Skill")}});
    // A scroll must be a row of ItemToSkill, which in turn ties an item to a skill. One column
    // holds career and levels together: "1@5/20" is career 1 from level 5 to 20.
    Check(content, "SkillShop",
          {{"scroll", Id("ItemToSkill")},
           {"price", ListOf(';', Counted(NeededItem()))},
           {"career@levels", Pair(Career(), '@', Range('/'))},
           {"weight", Whole(1)}});
    // A max_level of "/" means no upper end; CheckOffersByLevel counts such a blessing up to its
    // highest run level.
    Check(content, "Bless",
          {{"id", HasSprite("BlessIcon/{}")},
           {"name description name_en description_en", Filled()},
           {"type", Whole(-2, 0)},
           {"repeat", Flag()},
           {"cat_level min_level weight", Whole()},
           {"max_level", Or("/", Whole())}});
    // A buff is a name and two numbers, such as "Stun/1.5/3". The inner Pair takes what follows
    // the first slash.
    Check(content, "DreamItem",
          {{"id", HasSprite("DreamItem/{}")},
           {"name", Name()},
           {"description", RepeatedIn("{}_1")},
           {"floors", Whole()},
           {"buff", Optional(Pair(MemberOf<BuffType>(), '/', Pair(Decimal(), '/', Decimal())))}});
    Check(content, "Talent",
          {{"id", HasSprite("TalentIcon/{}")}, {"name", Name()}, {"description", RepeatedIn("{}_1")}});
}

/// This table has no header: each tree is a line "label,class", its rows, and a line "@".
void CheckTalentTrees(Content& content) {
    // The second part of the heading is the class, and the braces take it alone: for "x,2" the
    // texts sought are hero_name_2, HeroDes_2 and HeroStory_2, and the item is MemoryClip_2.
    const Rule heading = Pair(Filled(), ',',
                              All({HasText("hero_name_{}"), HasText("HeroDes_{}"), HasText("HeroStory_{}"),
                                   HasSprite("CA/CA_{}"), Id("Item", "MemoryClip_{}")}));
    // The middle part must be the literal word "Skill", followed by a skill's id.
    const Rule skill = Pair(Anything(), ',', Pair(OneOf({"Skill"}), ',', Id("Skill")));
    // A row of talents has exactly three.
    const Rule talents = ListOf(',', Id("Talent"), 3, 3);
    int number = 0;
    bool in_tree = false;
    // Both gifts of opening blessings write the one gift note of a run, so a tree offers only one of them.
    std::set<std::string> gifts;
    // A file that cannot be read becomes empty text and passes here without a report;
    // CheckCharacters catches it by counting trees.
    for (const std::string& line : Split(Assets::ReadText("CSV/TalentTree").value_or(""), "\n")) {
        // The row is made up only to give reports a file and a line. The number goes up before
        // empty lines are skipped, so that it stays true to the file.
        const Entry row(Row("assets/tables/TalentTree.csv", ++number, "tree", {}), {});
        if (line.empty()) continue;
        // The rule is chosen from the state that the previous line left, so this must come before
        // in_tree is set. The first line is a heading and opens the tree, "@" closes it without
        // being checked, and the next line that is not empty is a heading again.
        const Rule& rule = !in_tree ? heading : line.starts_with("Center") ? skill : talents;
        // The gifts are forgotten at each heading, so two different trees may each hold one of
        // them.
        if (!in_tree) gifts.clear();
        in_tree = line != "@";
        if (in_tree) rule({content, row, "line", line});
        for (const std::string& talent : Split(line, ",")) {
            if (talent != "Talent_Gift" && talent != "Talent_Gift2") continue;
            // A set, so the same gift twice in one tree does not count as two.
            gifts.insert(talent);
            row.Require(gifts.size() < 2, "Talent_Gift and Talent_Gift2 share a tree");
        }
    }
}

void CheckMissions(Content& content) {
    const Rule dream = Id("Dungeon");
    const Rule counts = Pair(Whole(1), '/', Whole(1));
    // Takes the item by plain Id, where the next rule takes it through NeededItem. Goals that drop
    // their item in a dream use this one, and Have_Item uses the other.
    const Rule dropped = Pair(Id("Item"), '/', Whole(1));
    const Rule wanted = Pair(NeededItem(), '/', Whole(1));
    // These four goals must have their own wording; the rest may leave the two text columns empty.
    const Rule worded = ByColumn(
        "goal",
        {{"Kill_MonsterSP", Filled()}, {"Clear_Area", Filled()}, {"Monster_Item", Filled()}, {"Boss_Item", Filled()}},
        Anything());
    // The goal decides how location, demand and parameter are read. Forge wants a demand such as
    // "Equip/3", Have_Item "X/5", and a goal without a case a plain number. A new goal that needs
    // another form must be added to each of the three lists, or it falls to the last rule.
    Check(content, "Mission",
          {{"name", Name()},
           {"goal_text goal_text_english", worded},
           {"goal", MemberOf<MissionGoal>()},
           {"location", ByColumn("goal",
                                 {{"Kill_MonsterSP", dream},
                                  {"Clear_Dungeon", dream},
                                  {"Reach_DungeonFloor", dream},
                                  {"Monster_Item", dream},
                                  {"Boss_Item", dream}},
                                 Optional(dream))},
           {"demand", ByColumn("goal",
                               {{"Forge", Pair(OneOf({"Equip", "Item"}), '/', Whole(1))},
                                {"Equip_LvlUp", counts},
                                {"Wear_Equip_Star", counts},
                                {"Have_Item", wanted},
                                {"Monster_Item", dropped},
                                {"Boss_Item", dropped}},
                               Whole())},
           {"parameter", ByColumn("goal",
                                  {{"Kill_MonsterSP", Or("ALL", ListOf(';', Id("Monster")))},
                                   {"Monster_Item", Whole(1, 100)},
                                   {"Boss_Item", Whole(1, 100)}},
                                  Optional(Whole()))},
           {"rewards", Rewards()},
           {"start_dialogue", Scene()},
           {"finish_dialogue", Optional(Scene())},
           {"halfway_dialogues", Optional(ListOf('+', Pair(Whole(1), '@', Scene())))}});
    // Location is a dream and a number from 0 to 5, as in "Dungeon_3/2". Only Collect_Item names
    // an item in its demand; the other events give a bare count.
    Check(content, "Quest",
          {{"stars", Rarity()},
           {"name", Name()},
           {"goal_text", RepeatedIn("{}_1")},
           {"description", RepeatedIn("{}_2")},
           {"event", OneOf({"Kill_Monster", "Kill_Boss", "Open_Box", "Open_EvilBox", "Collect_Item"})},
           {"location", Pair(dream, '/', Whole(0, 5))},
           {"demand", ByColumn("event", {{"Collect_Item", wanted}}, Whole(1))},
           {"rewards", Rewards()}});
}

void CheckGoals(Content& content) {
    const Rule texts = All({HasText("{}_0"), HasText("{}_1")});
    Check(content, "Achievement", {{"id", texts}, {"required gems", Whole(1)}});
    // An event without a case of its own meets OneOf({"All"}). Since Or has already let "All"
    // through, every other target fails there, so a new event must get a case before it can have a
    // target.
    Check(content, "Routine",
          {{"id", texts},
           {"group", Whole(0, 2)},
           {"event", OneOf({"EnterDungeon", "FinishDungeon", "OpenBox", "KillMonster", "KillBoss", "UseSkill",
                            "ItemUse", "ItemCompose", "GetEquipRare", "GetEquipStar", "HeroLvl", "GetTalent", "CatLvl",
                            "CatFeed", "DailyClear"})},
           {"location", Or("All", Id("Dungeon"))},
           // What each event passes as its target. Only the defence skill reports its use, and one large meal can
           // jump over a low level of the cat, which is then never reported.
           {"target", Or("All", ByColumn("event",
                                         {{"KillMonster", Id("Monster")},
                                          {"KillBoss", Id("Monster")},
                                          {"UseSkill", OneOf({"Skill_Defence"})},
                                          {"ItemUse", Id("Item")},
                                          {"GetTalent", Id("Talent")},
                                          {"ItemCompose", OneOf({"Equip", "Item"})},
                                          {"GetEquipRare", Rarity()},
                                          {"GetEquipStar", Rarity()},
                                          {"OpenBox", Whole(0, 3)},
                                          {"FinishDungeon", Whole(0, 3)},
                                          {"EnterDungeon", Whole(1)},
                                          {"HeroLvl", Whole(2)},
                                          {"CatLvl", Whole(20)}},
                                         OneOf({"All"})))},
           {"required", Whole(1)},
           {"reward", Tagged({{"Item", Counted(GivenItem())}, {"Energy", Whole(1)}})}});
}

}  // namespace

void CheckCells(Content& content) {
    CheckItems(content);
    CheckDolls(content);
    CheckShopsAndGifts(content);
    CheckDreams(content);
    CheckMonsters(content);
    CheckPowers(content);
    CheckTalentTrees(content);
    CheckMissions(content);
    CheckGoals(content);
    // An empty parent is allowed, for a row that hangs under no other; a written one must be a row
    // of this same table.
    Check(content, "RedDot", {{"parent", Optional(Id("RedDot"))}});
}
