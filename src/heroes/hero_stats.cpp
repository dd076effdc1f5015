/*
 * Computes the current hero's attributes and combat statistics afresh on each call.
 * EquippedAttributes joins base, companion and talent points with those of the worn pieces,
 * GetStatusNum turns them into a statistic, and GetStatusNumTotal layers the bonuses on top. The
 * order of those layers matters, because each percentage works on the result of the steps before
 * it. The in_dungeon flag chooses between the run's data and the home hero's, and must be set only
 * while the run has a hero, whose blessings are then read.
 */
#include "heroes/hero_stats.h"

#include <cmath>
#include <cstddef>

#include "companions/orvulan.h"
#include "core/player_data.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_generation.h"
#include "heroes/equip_sets.h"
#include "heroes/equip_slots.h"

namespace DataManager {
namespace {

using enum StatType;

// Indexed by the value of AttrType; a swap here would credit talents to another attribute.
constexpr std::array<std::string_view, 5> kTalentFamilies = {"Talent_Strong", "Talent_Health", "Talent_Smart",
                                                             "Talent_Sharp", "Talent_Lucky"};
constexpr int kTalentTiers = 5;

// A passive skill adds base + per_level * level percent to its statistic.
struct PassiveBonus {
    StatType stat;
    SkillType skill;
    int per_level;
    int base;
};

constexpr PassiveBonus kPassiveBonuses[] = {
    {Max_HP, SkillType::Skill_HPAdd, 2, 8},  {Max_MP, SkillType::Skill_MPAdd, 4, 16},
    {P_ATK, SkillType::Skill_PATKAdd, 2, 8}, {M_ATK, SkillType::Skill_MATKAdd, 2, 8},
    {P_DEF, SkillType::Skill_PDEFAdd, 2, 8}, {M_DEF, SkillType::Skill_MDEFAdd, 2, 8},
    {SPE, SkillType::Skill_SPEAdd, 4, 16},   {DOG_R, SkillType::Skill_DOGAdd, 2, 8},
    {CRI, SkillType::Skill_CRIAdd, 4, 16},   {CRI_R, SkillType::Skill_CRIRAdd, 2, 8},
};

// Replaces the dodge outright, whatever gear and skills gave. The collection multiplier still
// applies afterwards.
constexpr double kGamblersDodge = 95;

int Held(std::string_view blessing) { return DungeonManager::data().hero->CheckBless(blessing); }

// Gives 1 or 0, so the formulas can multiply by it and an item not carried leaves its factor at 1.
int Carried(std::string_view item) { return DungeonManager::CheckBuffItem(item) ? 1 : 0; }

double WeaponFactor(bool in_dungeon) {
    // A factor of 0 wipes out the attributes of both hands, as the off hand uses this factor too.
    if (in_dungeon && Held("Bless_NoWeapon") > 0) return 0;
    const auto& worn = WornEquipment(in_dungeon);
    double factor = 1;
    const Ref<Skill> dual = GetCurHeroSkill(SkillType::Skill_DualWeapon);
    if (dual && worn[kWeaponSlot] && worn[kOffHandSlot]) factor += 0.08 + 0.02 * dual->level;
    if (const Ref<Skill> master = GetCurHeroSkill(SkillType::Skill_WeaponMaster)) {
        // The two skills add up instead of multiplying: dual wielding at level 3 and mastery at
        // level 5 give 1 + 0.14 + 0.18 = 1.32.
        factor = factor + 0.08 + 0.02 * master->level;
    }
    return factor;
}

double ArmourFactor() {
    const Ref<Skill> master = GetCurHeroSkill(SkillType::Skill_EquipMaster);
    // Level 1 gives 1.2, and each further level 0.04 more.
    return master ? 1 + (0.16 + 0.04 * master->level) : 1;
}

Attributes EquippedAttributes(bool in_dungeon) {
    const double factor = in_dungeon && Held("Event_300attr") > 0 ? 3 : 1;
    Attributes attributes{};
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        // The threefold blessing covers the hero's own points, not those from equipment.
        attributes[i] = GetHeroAtt(kAttrTypes[i], in_dungeon) * factor + GetEquipBonusAtt(kAttrTypes[i], in_dungeon);
    }
    return attributes;
}

double BlessedMaxHp(double hp) {
    // Copies of one blessing add up, while different blessings multiply. With two Bless_MaxHpS and
    // one Bless_MaxHpM, 1000 becomes 1000 * 1.4 * 1.5 = 2100.
    hp = hp * (Held("Bless_MpToHp") + 1) * (1 + 0.2 * Held("Bless_MaxHpS")) * (1 + 0.5 * Held("Bless_MaxHpM")) *
         (Held("Bless_MaxHpL") + 1);
    if (Held("Bless_DodgeGamble") > 0) hp *= 0.1;
    // Each Bless_DeathDebt halves what is left, so two leave a quarter.
    return hp * std::pow(0.5, Held("Bless_DeathDebt")) * (Carried("Item_DU_14") + 1);
}

double BlessedMagicAttack(double attack) {
    // Tenfold once, however many are held. The Bless_AtkBless kinds below grow with their count:
    // two of the L kind give a factor of 5.
    if (Held("Bless_allIN") > 0) attack *= 10;
    return attack * (1 + 0.3 * Held("Bless_AtkBlessS")) * (Held("Bless_AtkBlessM") + 1) *
           (2 * Held("Bless_AtkBlessL") + 1) * (1 + 0.5 * Carried("Item_DU_16"));
}

double WithRunBonuses(StatType stat, double value) {
    switch (stat) {
        case Max_HP: return BlessedMaxHp(value);
        case Max_MP: return value * (Held("Bless_MpFromHp") + 1);
        case P_ATK: return value * (1 + 0.5 * Carried("Item_DU_15"));
        case M_ATK: return BlessedMagicAttack(value);
        case P_DEF: return value * (1 + 0.5 * Carried("Item_DU_18"));
        case M_DEF: return value * (Held("Bless_IronBody") > 0 ? 4 : 1) * (1 + 0.5 * Carried("Item_DU_18"));
        case SPE: return value * (1 + 0.5 * Carried("Item_DU_17"));
        case DOG_R: return Held("Bless_DodgeGamble") > 0 ? kGamblersDodge : value;
        default: return value;
    }
}

// Speed, dodge and the two critical figures keep their fractions; the rest are rounded down at the
// end of GetStatusNumTotal.
bool IsWholeNumbered(StatType stat) { return stat != SPE && stat != DOG_R && stat != CRI && stat != CRI_R; }

}  // namespace

double GetHeroAtt(AttrType attr, bool in_dungeon) {
    const auto index = static_cast<std::size_t>(attr);
    if (index >= kAttrTypes.size()) return 0;
    const OrvulanManager::Data& cat = OrvulanManager::data();
    // Listed in the order of AttrType, since the attribute's value is the index.
    const Attributes companion_bonus = {cat.VITBonus, cat.HELBonus, cat.SPIBonus, cat.DEXBonus, cat.LUCBonus};
    const double base = in_dungeon ? DungeonManager::data().Attribute(attr) : CurHero().Attribute(attr);
    return std::floor(base + companion_bonus[index] + GetTalentAttBonus(attr));
}

double GetTalentAttBonus(AttrType attr) {
    const auto index = static_cast<std::size_t>(attr);
    if (index >= kTalentFamilies.size()) return 0;
    const std::string family(kTalentFamilies[index]);
    double bonus = GetCurHeroTalentLvl(family);
    for (int tier = 2; tier <= kTalentTiers; ++tier) {
        // The first tier's id has no number, and a level in tier n is worth n points. Level 3 in
        // the first tier and level 2 in the third give 3 + 2 * 3 = 9.
        bonus += static_cast<double>(tier) * GetCurHeroTalentLvl(family + std::to_string(tier));
    }
    return bonus;
}

double GetEquipBonusAtt(AttrType attr, bool in_dungeon) {
    const auto& worn = WornEquipment(in_dungeon);
    double sum = 0;
    for (std::size_t slot = 0; slot < worn.size(); ++slot) {
        if (!worn[slot]) continue;
        const double factor = slot < kFirstArmourSlot ? WeaponFactor(in_dungeon) : ArmourFactor();
        // GetAttrList may add missing runestone lines to the worn piece, so even this read can
        // change it.
        for (const Attr& line : EquipManager::GetAttrList(*worn[slot])) {
            if (line.id == attr) sum += line.num * factor;
        }
    }
    // Rounded down once, after all slots, so that fractions from several pieces can still make up
    // a point.
    return std::floor(sum);
}

Ref<Skill> GetCurHeroSkill(SkillType id) {
    return FindIn(CurHero().skillList, [id](const Skill& skill) { return skill.id == id; });
}

Ref<Skill> GetCurHeroSkill(std::string_view name) {
    const auto id = ParseEnum<SkillType>(name);
    return id ? GetCurHeroSkill(*id) : nullptr;
}

int GetCurHeroTalentLvl(std::string_view id) { return CurHero().talentLvlDict.ValueOr(id); }

int GetHeroStar(int hero_class) {
    const auto owned =
        FindIn(data().heroList, [hero_class](const HeroData& hero) { return hero.HeroClass == hero_class; });
    return owned ? owned->Star : 0;
}

double GetSkillBonus(StatType stat, double value) {
    for (const PassiveBonus& bonus : kPassiveBonuses) {
        if (bonus.stat != stat) continue;
        const Ref<Skill> skill = GetCurHeroSkill(bonus.skill);
        // The base counts from the first level: at level 3, with 2 per level and a base of 8, a
        // value of 200 gains 14 percent, or 28.
        if (skill) return (bonus.per_level * skill->level + bonus.base) * value / 100;
    }
    return 0;
}

double GetStatusNumTotal(StatType stat, bool in_dungeon) {
    double value = GetStatusNum(stat, EquippedAttributes(in_dungeon));
    value += GetSkillBonus(stat, value);
    // Multiplies the passive skill's share too: 1000 with a 10 percent passive is 1100, and level
    // 1 here makes that 1210.
    if (const Ref<Skill> status_up = GetCurHeroSkill(SkillType::Skill_StatusUp))
        value *= 1.09 + 0.01 * status_up->level;
    // A percentage set works on the value reached so far, skills included, but not on the run
    // bonuses that follow.
    value += EquipGroupManager::GetBonus(GetCurEquipGroup(), stat, value);
    if (in_dungeon) value = WithRunBonuses(stat, value);
    value *= GetHeroUnlockBonus(stat);
    return IsWholeNumbered(stat) ? std::floor(value) : value;
}

// Hands out the live list, not a copy. Its slots can be null, so callers test each one.
const std::vector<Ref<Equipment>>& WornEquipment(bool in_dungeon) {
    return in_dungeon ? DungeonManager::data().D_equipOnBody : CurHero().equipOnBody;
}

std::string GetCurEquipGroup() {
    const auto& worn = CurHero().equipOnBody;
    const auto group_in = [&worn](std::size_t slot) {
        return worn[slot] ? EquipManager::GetGroup(worn[slot]->ID) : "";
    };
    std::string group = group_in(kFirstArmourSlot);
    for (std::size_t slot = kFirstArmourSlot + 1; slot < worn.size(); ++slot) {
        // An empty slot counts as an empty group, so a missing piece breaks the set just as a
        // foreign one does. With all armour slots empty the groups agree, and the result is still
        // empty.
        if (group_in(slot) != group) return "";
    }
    return group;
}

double GetTotalSheild(bool in_dungeon) {
    double shield = 0;
    // Shields are summed as rolled; level, star and the weapon and armour skills do not touch
    // them.
    for (const Ref<Equipment>& piece : WornEquipment(in_dungeon)) shield += piece ? piece->Shield : 0;
    return shield;
}

ElementTag Get_hero_eletag() {
    // The element comes from the main hand alone, so an off-hand weapon's tag has no effect here.
    const Ref<Equipment>& weapon = CurHero().equipOnBody[kWeaponSlot];
    return weapon ? weapon->E_tag : ElementTag::None;
}

}  // namespace DataManager
