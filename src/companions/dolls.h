// The dolls: their catalogue, their favour, and what raising one costs.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/constant.h"
#include "core/records/doll.h"

/// A value that rises in equal steps, of level or of star.
struct Growth {
    double base = 0;
    double per_step = 0;

    double At(double steps) const { return base + per_step * steps; }
};

/// The defaults are the answers for an id that the catalogue lacks.
struct DollRow {
    std::string name;
    int career = 0;
    int rarity = 1;
    float portrait_scale = 1;
    DamageType damage_type = DamageType::Physical;
    Growth max_hp, physical_attack, magic_attack, physical_defence, magic_defence, speed, dodge;
    /// Empty when the doll has no skill.
    std::string skill;
    Growth start_fuel, fuel_recovery;
    ElementTag element = ElementTag::None;
};

namespace DollManager {

/// A doll gains a buff with each fifth of its greatest favour.
inline constexpr int kFavourStages = 5;

void Init();
const Catalogue<DollRow>& dataDict();

/// A new doll, which is in no list yet.
Ref<Doll> GetDoll(const std::string& id);

/// "null" for an unknown id.
std::string GetName(const std::string& id);
int Get_career(const std::string& id);
std::string Get_career_name(const std::string& id);
int Get_rare(const std::string& id);
float GetImgScale(const std::string& id);
DamageType Get_dmg_type(const std::string& id);
ElementTag Get_element_tag(const std::string& id);
double Get_start_fuel(const Doll& doll);
double GetFuelrecover(const Doll& doll);

int GetMaxFavour(const std::string& id);
int GetFavourNeed(const Doll& doll);
/// In whole percent, with `preview` more favour than the doll has.
float GetDollFavourPercentage(const Doll& doll, int preview);
/// Raises favour up to its maximum, says so, and saves.
void AddDollFavour(Doll& doll, int amount);
/// Whether the favour stage `stage`, counted from 0, makes the doll sturdier: the one buff there is.
bool FavourRaisesHp(const std::string& id, int stage);
/// Empty for a stage without a known buff.
std::string GetDollBuffDes(const std::string& id, int stage);

/// The doll's own clips for its next star; at star 0, for summoning it. Not to be asked at the top star.
int Get_starup_cost(const Doll& doll);
/// The gems for a level-up from `level`.
double LvlupStoneCost(double level);
/// The doll's own clips for a level-up from `level`: only every fifth level takes any.
double Doll_LvlupRelicCost(double level);
/// The coins for a skill level-up from `skill_level`.
double Get_skill_lvl_cost(int skill_level);
/// The gems for the doll's next skill level.
double SkillLvlupStoneCost(const Doll& doll);

}  // namespace DollManager
