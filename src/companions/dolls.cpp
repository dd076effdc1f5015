/*
 * Holds the doll catalogue and the rules computed from it: favour, buffs and the price of each
 * kind of growth. Init reads two CSV tables into one shared state and has to run before the
 * lookups. The other functions take a doll or its id, read its row and compute the answer, and
 * only AddDollFavour changes a doll.
 */
#include "companions/dolls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "items/rarity_order.h"

namespace {

constexpr int kCareers = 3;
constexpr int kTopStar = 5;
constexpr int kLevelsPerClip = 5;
constexpr char kSturdyBuff[] = "DollBuff_0";

/// Clips, by rarity and then by the present star.
constexpr std::array<std::array<int, kTopStar>, kMaxRarity> kStarUpCost{{
    {3, 20, 40, 80, 100},
    {3, 30, 40, 80, 100},
    {6, 40, 80, 150, 300},
    {8, 50, 100, 180, 320},
    {10, 100, 200, 300, 400},
}};

// Positions of the columns in the doll table, so the order here must follow the table's. Position
// 12 is skipped, which is why Skill carries its own number.
enum class Col {
    Name,
    Career,
    Rarity,
    PortraitScale,
    Damage,
    MaxHp,
    PhysicalAttack,
    MagicAttack,
    PhysicalDefence,
    MagicDefence,
    Speed,
    Dodge,
    Skill = 13,
    StartFuel,
    FuelRecovery,
    Element,
};

struct Tables {
    Catalogue<DollRow> dolls;
    /// The buff of each favour stage.
    Catalogue<std::vector<std::string>> favour_buffs;
};

// A cell holds the base and the step: "120/15" reads as 120 plus 15 a step, which makes 420 at
// step 20. A column without a value gives a growth of zero.
Growth ReadGrowth(const Row& row, Col column) {
    if (!row.Has(column)) return {};
    const auto [base, per_step] = CutAt(row.Text(column), '/');
    return {row.ToDouble(base), row.ToDouble(per_step)};
}

DollRow ReadDoll(const Row& row) {
    return {
        .name = row.Text(Col::Name),
        .career = row.Int(Col::Career),
        .rarity = row.Int(Col::Rarity, 1),
        .portrait_scale = row.Float(Col::PortraitScale, 1),
        .damage_type = static_cast<DamageType>(row.Int(Col::Damage, 1)),
        .max_hp = ReadGrowth(row, Col::MaxHp),
        .physical_attack = ReadGrowth(row, Col::PhysicalAttack),
        .magic_attack = ReadGrowth(row, Col::MagicAttack),
        .physical_defence = ReadGrowth(row, Col::PhysicalDefence),
        .magic_defence = ReadGrowth(row, Col::MagicDefence),
        .speed = ReadGrowth(row, Col::Speed),
        .dodge = ReadGrowth(row, Col::Dodge),
        .skill = row.Text(Col::Skill),
        .start_fuel = ReadGrowth(row, Col::StartFuel),
        .fuel_recovery = ReadGrowth(row, Col::FuelRecovery),
        .element = static_cast<ElementTag>(row.Int(Col::Element)),
    };
}

}  // namespace

namespace DollManager {

// A favour row is kept as its plain list of cells, which FavourRaisesHp indexes by stage.
void Init() { AppState<Tables>() = {{"CSV/Doll", ReadDoll}, {"CSV/DollFavourBuff", std::mem_fn(&Row::cells)}}; }

const Catalogue<DollRow>& dataDict() { return AppState<Tables>().dolls; }

Ref<Doll> GetDoll(const std::string& id) { return New<Doll>(id); }

std::string GetName(const std::string& id) {
    const DollRow* row = dataDict().Find(id);
    return row ? RowText(row->name, id + "_0") : "null";
}

int Get_career(const std::string& id) { return dataDict()[id].career; }
int Get_rare(const std::string& id) { return dataDict()[id].rarity; }
float GetImgScale(const std::string& id) { return dataDict()[id].portrait_scale; }
DamageType Get_dmg_type(const std::string& id) { return dataDict()[id].damage_type; }
ElementTag Get_element_tag(const std::string& id) { return dataDict()[id].element; }
// Stars count from 1 here: star 1 gives the base alone, star 3 adds two steps.
double Get_start_fuel(const Doll& doll) { return dataDict()[doll.ID].start_fuel.At(doll.star - 1); }
double GetFuelrecover(const Doll& doll) { return dataDict()[doll.ID].fuel_recovery.At(doll.star - 1); }

std::string Get_career_name(const std::string& id) {
    const DollRow* row = dataDict().Find(id);
    if (row && row->career >= 0 && row->career < kCareers) return Language::Get("career_" + NumberText(row->career));
    Log::Warning("未知职业 Doll.ID: {}", id);
    return "????";
}

// Rarity 1 allows 12000 and rarity 5 allows 20000. An unknown id gives 1, so that callers can
// divide by the result.
int GetMaxFavour(const std::string& id) { return dataDict().Contains(id) ? Get_rare(id) * 2000 + 10000 : 1; }

int GetFavourNeed(const Doll& doll) { return dataDict().Contains(doll.ID) ? GetMaxFavour(doll.ID) - doll.favour : 1; }

// The preview is not capped, so the result may pass 100. With 4000 favour, 3000 more and a maximum
// of 12000, it is 58.
float GetDollFavourPercentage(const Doll& doll, int preview) {
    return std::floor(static_cast<float>(doll.favour + preview) * 100 / static_cast<float>(GetMaxFavour(doll.ID)));
}

void AddDollFavour(Doll& doll, int amount) {
    // SelectEnough may pick more than is missing, so the surplus is cut here: 11900 plus 500 stays
    // at 12000 for rarity 1.
    doll.favour = std::min(doll.favour + amount, GetMaxFavour(doll.ID));
    ViewManager::PopUpMessage(Format(Language::Get("info_284"), GetName(doll.ID), amount));
    GameManager::SaveGame();
}

bool FavourRaisesHp(const std::string& id, int stage) {
    const std::vector<std::string>& buffs = AppState<Tables>().favour_buffs[id];
    // A row may have fewer cells than there are stages, so the bounds are tested before the cell
    // is read.
    if (stage >= 0 && stage < std::ssize(buffs) && buffs[stage] == kSturdyBuff) return true;
    Log::Info("Doll Buff Not Found: {}, stage {}", id, stage);
    return false;
}

std::string GetDollBuffDes(const std::string& id, int stage) {
    // The 10% is fixed text and must be kept in step with kSturdyFactor in doll_fighter.cpp.
    return FavourRaisesHp(id, stage) ? Language::Get("info_17") + "10%" : "";
}

int Get_starup_cost(const Doll& doll) {
    // Both indices are clamped to stay inside the table. Rarity 3 at star 2 reads the third row,
    // third column: 80 clips.
    return kStarUpCost[std::clamp(Get_rare(doll.ID), 1, kMaxRarity) - 1][std::clamp(doll.star, 0, kTopStar - 1)];
}

double LvlupStoneCost(double level) { return std::floor(level + 10); }

// Level 15 takes 3 clips and level 16 none. Level 0 also divides evenly, but its price comes to 0.
double Doll_LvlupRelicCost(double level) { return std::fmod(level, kLevelsPerClip) == 0 ? level / kLevelsPerClip : 0; }

// Each skill level costs 2.25 times the one before, apart from rounding down; from level 1 it is
// 12974.
double Get_skill_lvl_cost(int skill_level) { return std::floor(100 * std::pow(1.5, 2 * skill_level + 10)); }

double SkillLvlupStoneCost(const Doll& doll) {
    // Rarity 2 at skill level 1 makes 6 * 6 - 25 = 11 gems, and 17 at skill level 2.
    return std::floor((5 + 0.5 * Get_rare(doll.ID)) * (doll.skill_lvl + 5) - 25);
}

}  // namespace DollManager
