// The talents, each hero class's tree of them, and the fixed facts about a class.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/constant.h"

struct TalentRow {
    std::string name;
    std::string description;
};

/// One row of a talent tree: a skill in the centre, or a talent in each of three columns.
struct TalentTreeRow {
    /// Empty in a row of talents.
    std::string skill;
    /// Empty in a centre row.
    std::vector<std::string> talents;

    bool IsCentre() const { return !skill.empty(); }
};

namespace TalentManager {

void Init();
const Catalogue<TalentRow>& dataDict();

/// Both are "Null" for an unknown talent.
std::string GetName(const std::string& id);
std::string GetDes(const std::string& id);

/// "Null" for a class without a hero. Two of the names hold markup, which takes the font size `size`.
std::string GetNameForHeroClass(int hero_class, int size);
DamageType GetDmgType(int hero_class);
/// 0 to 2: picks the career icon and the scrolls on offer.
int GetCareerType(int hero_class);
int GetRare(int hero_class);

}  // namespace TalentManager

namespace TalentTreeManager {

void Init();
/// The class's tree, top row first; empty when it has none.
const std::vector<TalentTreeRow>& GetTree(int hero_class);

}  // namespace TalentTreeManager
