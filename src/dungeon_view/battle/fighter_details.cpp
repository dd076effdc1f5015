/*
 * Fills two pages, one for a monster and one for a doll, from the fighter's current numbers. Each
 * entry point opens its page first, then writes into named children of it: head or title, buffs
 * and stats, and for a monster its skills too. The fighter is only read, and nothing is kept here
 * between openings, so whatever the last fighter left on a page has to be overwritten, hidden or
 * cleared. Labels come from Language by key, while pictures and skill texts are looked up by the
 * fighter's id or name.
 */
#include "dungeon_view/battle/fighter_details.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/action_loops.h"
#include "battle/skill_catalogue.h"
#include "companions/doll_fighter.h"
#include "companions/dolls.h"
#include "core/language.h"
#include "core/player_data.h"
#include "dungeon/monsters.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/buff_displays.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// Rows that belong to the page itself and are reused; any further skill gets a row of its own,
// added on opening.
constexpr int kFixedSkillRows = 3;
// Stats are doubles, so 12.3456 is shown as 12.35.
constexpr int kStatDecimals = 2;

// One row of a stat table. The key is looked up in Language, and the unit follows the number
// without a space.
struct Stat {
    std::string_view key;
    double value;
    std::string_view unit = {};
};

// Pairs stats with rows purely by position, so the table needs at least as many children as there
// are stats, in the same order. Each row must hold a "name" and a "num". On the doll's page
// "BuffView" lies in the same panel, so it has to come after the stat rows.
void ShowStats(const Node& table, std::initializer_list<Stat> stats) {
    for (int index = 0; const Stat& stat : stats) {
        const Node row = table.Child(index++);
        row.Find("name").SetText(Language::Get(stat.key));
        row.Find("num").SetText(NumberText(Round(stat.value, kStatDecimals)).append(stat.unit));
    }
}

// Career 2 gives "DmgType/car_2". Monsters and dolls share these icons.
std::string CareerIconPath(int career) { return "DmgType/car_" + NumberText(career); }

void ShowMonsterHead(const Node& frame, const HeroInDungeon& monster) {
    const Node portrait = frame.Find("head/ca").SetSprite("Monster/" + MonsterManager::ImgName(monster.MonsterID));
    portrait.Find("name").SetText(monster.Name);
    portrait.Find("lvl/Text").SetText(ViewManager::Color_string(NumberText(monster.H_Lvl)));
    portrait.Find("career").SetSprite(CareerIconPath(MonsterManager::Career(monster.MonsterID)));
    ViewManager::Set_dmg_card(portrait.Find("dmg"), monster.DmgType, monster.ele_tag);

    // The text is rounded to whole points but the bar is not: 149.6 of 200 reads "150/200", while
    // the bar stands at 0.748.
    const Node health = frame.Find("bar/HP").SetText(Format("{0:F0}/{1:F0}", monster.HP, monster.H_maxHp));
    // A maximum of zero would make the share a division by zero, so the bar is drawn empty
    // instead.
    SetBar(health, monster.H_maxHp > 0 ? monster.HP / monster.H_maxHp : 0);
}

// The skills that it casts come first, then those that are always at work.
std::vector<std::string> SkillLines(const HeroInDungeon& monster) {
    std::vector<std::string> lines;
    // Appends one line for each skill, in the form "[tag]name: description". Null entries are
    // skipped, and the skill's level goes into the description. The enum's name serves as the
    // catalogue's key.
    const auto describe = [&](const std::vector<Ref<Skill>>& skills, std::string_view tag_key) {
        for (const Ref<Skill>& skill : skills) {
            if (!skill) continue;
            const std::string id(EnumName(skill->id));
            lines.push_back("[" + Language::Get(tag_key) + "]" + SkillManager::GetName(id) + ": " +
                            SkillManager::GetDes(id, skill->level));
        }
    };
    // The cast skills are found through the monster's action loop, the others on the monster
    // itself. A skill that is in both lists gets two lines, told apart by their tags.
    describe(ActLoopManager::GetListofSkill(MonsterManager::GetActionLoopID(monster.MonsterID)), "info_87");
    describe(monster.skillList, "info_88");
    return lines;
}

void ListSkills(const Node& content, const HeroInDungeon& monster) {
    std::vector<std::string> lines = SkillLines(monster);
    // Pads short lists only: one skill gives its line and two fillers, while five skills stay five
    // lines, three in the fixed rows and two in added ones.
    if (lines.size() < kFixedSkillRows) lines.resize(kFixedSkillRows, Language::Get("info_66"));
    // Rows added for the last monster have to go before new ones are added, or they would pile up
    // with each opening.
    content.DestroyChildren(kFixedSkillRows);
    for (int row = 0; const std::string& line : lines) {
        (row < kFixedSkillRows ? content.Child(row) : AddEntry(content)).SetText(line);
        ++row;
    }
}

// Counts from the left, so in "125" only the 2 is orange, and a single digit stays plain.
std::string WithEverySecondDigitOrange(const std::string& digits) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i)
        text += i % 2 == 1 ? "<color=orange>" + digits.substr(i, 1) + "</color>" : digits.substr(i, 1);
    return text;
}

// The run's dolls keep the order of the team that they were made from.
Ref<Doll> AtHome(const Fighter& doll) {
    // The index found among the run's dolls is used as it is in the home team, so reordering
    // either list alone would pair a doll with another one's stars and power. A doll outside the
    // run, or an index past the end of the team, gives null.
    const int slot = SlotOf(DungeonManager::data().dollsOnBat, doll);
    const auto& team = DataManager::data().dollsTeam;
    return slot != kNoSlot && slot < std::ssize(team) ? team[slot] : nullptr;
}

void ShowDollTitle(const Node& title, const Fighter& doll) {
    title.SetSprite(CareerIconPath(DollManager::Get_career(doll->Name)));
    title.Find("name").SetText(DollManager::GetName(doll->Name));

    // Relies on the order of the enum: Magical and all values after it share the magical icon and
    // label.
    const bool magical = doll->DmgType >= DamageType::Magical;
    title.Find("dmg/icon").SetSprite(ViewManager::DamageIconPath(magical ? DamageType::Magical : DamageType::Physical));
    title.Find("dmg/Text").SetText(Language::Get(magical ? "sta_M_ATK" : "sta_P_ATK"));

    title.Find("lvl").SetText(Language::Get("level"));
    title.Find("lvl/num").SetText(WithEverySecondDigitOrange(NumberText(doll->H_Lvl)));

    const Ref<Doll> owned = AtHome(doll);
    // Without an owned doll there is nothing to read stars or power from, so no stars are lit and
    // the power line is hidden.
    ShowStars(title.Find("Stars"), owned ? owned->star : 0);
    title.Find("power").SetActive(owned != nullptr).SetText(Language::Get("power_index") + ":");
    if (owned) title.Find("power/num").SetText(GroupedText(DollManager::Get_power_index(*owned)));
}

}  // namespace

// The monster is passed by reference and needs no slot in the fight, as nothing here looks one up.
void ShowMonsterDetailInBattle(const HeroInDungeon& monster) {
    MainCanvas().Find("EffectPanel (1)").Hide();
    const Node page = PopOpen(FindOnPage("MonsterDetail"));
    ShowMonsterHead(page.Find("Frame"), monster);
    ListSkills(page.Find("SkillView/Viewport/Content"), monster);
    ListBuffs(page.Find("BuffView"), monster, [](const Buff& buff, const std::string& rounds) {
        return Format("{0:S}, {1:S}:{2:D}", buff.name, Language::Get("rounds"), rounds);
    });
    // The order has to match the rows of the page's panel, and it differs from that of the doll's
    // page.
    ShowStats(page.Find("Status/dataPanel"), {{"sta_P_ATK", monster.P_ATK},
                                              {"sta_P_DEF", monster.P_DEF},
                                              {"sta_M_ATK", monster.M_ATK},
                                              {"sta_M_DEF", monster.M_DEF},
                                              {"sta_DOG_R", monster.DOG_R, "%"},
                                              {"sta_SPE", monster.SPE}});
}

// The doll must not be null, as it is read without a check. "Doll_info" is shown first because the
// page that pops open is its child "status".
void Show_doll_status(const Fighter& doll) {
    const Node view = PopOpen(FindOnPage("Doll_info").Show().Find("status"));
    view.Find("ca").SetSprite("Doll/" + doll->Name).SetScale(DollManager::GetImgScale(doll->Name));
    ShowDollTitle(view.Find("title"), doll);
    ListBuffs(view.Find("dataPanel/BuffView"), *doll, FullBuffLine);
    ShowStats(view.Find("dataPanel"), {{"sta_Max_HP", doll->H_maxHp},
                                       {"sta_SPE", doll->SPE},
                                       {"sta_P_ATK", doll->P_ATK},
                                       {"sta_P_DEF", doll->P_DEF},
                                       {"sta_M_ATK", doll->M_ATK},
                                       {"sta_M_DEF", doll->M_DEF},
                                       {"sta_DOG_R", doll->DOG_R, "%"}});
}

}  // namespace ViewDungeon
