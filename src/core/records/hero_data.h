/*
 * Holds the saved state of an owned hero and derives the attributes from it. Class, level and star
 * are the only inputs to the attributes, which are computed afresh on each call, so a change to
 * any of them shows at once and nothing needs refreshing.
 */
#pragma once

#include <array>
#include <vector>

#include "core/constant.h"
#include "core/records/dictionary.h"
#include "core/records/equipment.h"
#include "core/records/grid.h"
#include "core/records/record.h"
#include "core/records/skill.h"

inline constexpr int kHeroClassCount = 9;

// One owned hero.
struct HeroData {
    int HeroClass = 0;
    int Star = 1;
    int Level = 1;
    // Progress within the present level; Add_soul_exp holds it at 50 times Level at most.
    double EXP = 0;
    int EquipSmithLvl = 1;
    int EquipSmithExp = 0;
    int ItemSmithLvl = 1;
    int ItemSmithExp = 0;
    int TalentPoint = 0;
    int UsedTalentPoint = 0;
    std::array<double, 5> reserved{};  // in the file format, always 0: the attributes are computed
    // Has one entry per body position, null where nothing is worn.
    std::vector<Ref<Equipment>> equipOnBody = std::vector<Ref<Equipment>>(kEquipSlots);
    Dictionary<int> talentLvlDict;
    std::vector<Ref<Skill>> skillList;
    std::vector<GridPos> treeRoute;

    // The quoted names are the keys in the save file, so they must stay as they are even if a
    // member is renamed.
    SAVED_FIELDS(SAVED_AS("_HeroClass", HeroClass), Star, Level, EXP, EquipSmithLvl, EquipSmithExp, ItemSmithLvl,
                 ItemSmithExp, TalentPoint, UsedTalentPoint, SAVED_AS("_VIT", reserved[0]),
                 SAVED_AS("_HEL", reserved[1]), SAVED_AS("_SPI", reserved[2]), SAVED_AS("_DEX", reserved[3]),
                 SAVED_AS("_LUC", reserved[4]), equipOnBody, talentLvlDict, skillList, treeRoute);

    // The base attribute of a hero of this class, level and star.
    static double GetAttributeForHeroIndex(int hero_class, AttrType attr, int level, int star);

    double Attribute(AttrType attr) const { return GetAttributeForHeroIndex(HeroClass, attr, Level, Star); }
    double VIT() const { return Attribute(AttrType::VIT); }
    double HEL() const { return Attribute(AttrType::HEL); }
    double SPI() const { return Attribute(AttrType::SPI); }
    double DEX() const { return Attribute(AttrType::DEX); }
    double LUC() const { return Attribute(AttrType::LUC); }

    // Checks only the number of equipment slots, since empty ones are valid, but allows no gap
    // among the skills.
    bool IsSound() const { return equipOnBody.size() == kEquipSlots && AllPresent(skillList); }
};
