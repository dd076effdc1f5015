// How each hero class turns attributes into statistics, and what collecting heroes adds to them.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "core/player_data.h"
#include "heroes/hero_stats.h"

namespace DataManager {
namespace {

using enum StatType;

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr double kBaseCritDamage = 1.5;
constexpr double kBonusPerStar = 0.1;

// What one point of each attribute is worth, for each statistic in the order of StatType.
using ClassWeights = std::array<Attributes, 10>;

// clang-format off
constexpr std::array<ClassWeights, 5> kWeights = {{
    // VIT    HEL     SPI    DEX    LUC
    {{{7.2,    18,     1.8,   0,     0},       // class 0: Max_HP
      {0,      1.8,    1.8,   0,     0},       // Max_MP
      {1.5,    0.5,    0.3,   0,     0},       // P_ATK
      {0,      0,      1.8,   0,     0},       // M_ATK
      {0.15,   0.3,    0,     0.15,  0},       // P_DEF
      {0,      0.3,    0.15,  0,     0},       // M_DEF
      {0,      0,      0.9,   1.5,   0},       // SPE
      {0,      0,      0,     0.001, 0.007},   // DOG_R
      {0.0004, 0,      0,     0.001, 0.002},   // CRI
      {0,      0,      0,     0.03,  0.06}}},  // CRI_R
    {{{3.6,    12.6,   7.2,   0,     0},       // class 1
      {0,      2.4,    3.6,   0.6,   0.6},
      {0.9,    0,      1.2,   0,     0},
      {0.3,    0.9,    3,     0.3,   0.3},
      {0.15,   0.3,    0,     0.15,  0},
      {0,      0.6,    0.3,   0.15,  0},
      {0,      0,      0.9,   1.8,   0},
      {0,      0,      0,     0.03,  0.05},
      {0.0007, 0,      0,     0.004, 0.004},
      {0,      0,      0,     0.03,  0.05}}},
    {{{10.8,   27,     0,     1.8,   0},       // class 2
      {0,      2.4,    3,     0,     0},
      {3.6,    1.2,    0.3,   0,     0},
      {0,      0,      0.9,   0,     0},
      {0.3,    0.6,    0.15,  0.15,  0},
      {0,      0.6,    0.3,   0,     0},
      {0,      0,      0.6,   1.2,   0},
      {0,      0,      0,     0,     0.06},
      {0.0005, 0,      0,     0,     0.002},
      {0,      0,      0,     0.07,  0.08}}},
    {{{1.8,    10.8,   5.4,   0,     0},       // class 3
      {0,      3,      4.5,   0.6,   0.9},
      {0.9,    0,      0.3,   0,     0},
      {0.3,    1.5,    3.6,   0.6,   0},
      {0.15,   0.3,    0,     0,     0},
      {0,      0.45,   0.15,  0.15,  0},
      {0,      0,      0.9,   2.1,   0.9},
      {0,      0,      0,     0.02,  0.06},
      {0.0005, 0,      0,     0.002, 0.004},
      {0,      0,      0,     0.04,  0.08}}},
    {{{9,      18,     3.6,   1.8,   1.8},     // class 4
      {0,      4.8,    4.8,   1.2,   1.2},
      {3.6,    0.9,    0.3,   0.3,   0},
      {0.3,    0.9,    3.6,   0,     0.3},
      {0.45,   0.6,    0.15,  0,     0},
      {0.15,   0.6,    0.45,  0,     0},
      {0,      0.9,    0,     3,     0.6},
      {0,      0,      0,     0.06,  0.04},
      {0.001,  0.0005, 0.001, 0,     0},
      {0,      0,      0,     0.04,  0.06}}},
}};
// clang-format on

// The row of kWeights that each class uses. Class 5 has no formulas.
constexpr std::array<std::optional<std::size_t>, kHeroClassCount> kWeightsOfClass = {0, 1, 2, 3, 4, std::nullopt,
                                                                                     2, 4, 3};

// Where a class departs from the row it borrows.
struct Variation {
    int hero_class;
    StatType stat;
    Attributes weights;
};

constexpr Variation kVariations[] = {
    {6, DOG_R, {0, 0, 0, 0.06, 0}},    {7, DOG_R, {0, 0, 0, 0.01, 0.03}}, {7, CRI, {0.0004, 0, 0, 0.001, 0.002}},
    {7, CRI_R, {0, 0, 0, 0.03, 0.06}}, {8, DOG_R, {0, 0, 0, 0.03, 0.05}}, {8, CRI, {0.0007, 0, 0, 0.001, 0.004}},
    {8, CRI_R, {0, 0, 0, 0.03, 0.05}},
};

// A class's own passive skill makes one attribute count for more in one statistic.
struct Knack {
    int hero_class;
    StatType stat;
    AttrType attr;
    SkillType skill;
};

constexpr Knack kKnacks[] = {
    {1, M_ATK, AttrType::SPI, SkillType::Skill_MAttack},
    {2, SPE, AttrType::DEX, SkillType::Skill_Speed},
};

// Owning a hero of this class with at least this star adds to a statistic's multiplier.
struct CollectionStep {
    StatType stat;
    int hero_class;
    int star;
    double bonus;
};

// clang-format off
constexpr CollectionStep kCollectionSteps[] = {
    {Max_HP, 0, 1, 0.02}, {Max_HP, 1, 4, 0.03}, {Max_HP, 4, 1, 0.07}, {Max_HP, 7, 1, 0.05}, {Max_HP, 8, 4, 0.03},
    {Max_MP, 1, 1, 0.1},  {Max_MP, 4, 4, 0.2},  {Max_MP, 8, 1, 0.1},
    {P_ATK, 0, 4, 0.02},  {P_ATK, 2, 1, 0.05},  {P_ATK, 4, 2, 0.07},  {P_ATK, 6, 1, 0.05},  {P_ATK, 7, 4, 0.05},
    {M_ATK, 1, 2, 0.03},  {M_ATK, 3, 1, 0.05},  {M_ATK, 4, 3, 0.07},  {M_ATK, 8, 2, 0.03},
    {P_DEF, 0, 2, 0.02},  {P_DEF, 2, 5, 0.05},  {P_DEF, 6, 5, 0.05},  {P_DEF, 7, 2, 0.05},
    {M_DEF, 0, 3, 0.02},  {M_DEF, 1, 5, 0.03},  {M_DEF, 3, 5, 0.05},  {M_DEF, 7, 3, 0.05},  {M_DEF, 8, 5, 0.03},
    {SPE, 0, 5, 0.02},    {SPE, 1, 3, 0.03},    {SPE, 2, 2, 0.05},    {SPE, 3, 2, 0.05},    {SPE, 4, 5, 0.07},
    {SPE, 7, 5, 0.05},    {SPE, 8, 3, 0.03},
    {DOG_R, 2, 3, 0.1},   {DOG_R, 3, 3, 0.1},   {DOG_R, 6, 3, 0.1},
    {CRI, 3, 4, 0.2},
    {CRI_R, 2, 4, 0.1},   {CRI_R, 6, 4, 0.1},
};
// clang-format on

std::optional<Attributes> WeightsOf(int hero_class, StatType stat) {
    const auto class_index = static_cast<std::size_t>(hero_class);
    const auto stat_index = static_cast<std::size_t>(stat);
    if (class_index >= kWeightsOfClass.size() || stat_index >= ClassWeights().size()) return std::nullopt;
    const auto row = kWeightsOfClass[class_index];
    if (!row) return std::nullopt;

    Attributes weights = kWeights[*row][stat_index];
    for (const Variation& variation : kVariations) {
        if (variation.hero_class == hero_class && variation.stat == stat) weights = variation.weights;
    }
    for (const Knack& knack : kKnacks) {
        if (knack.hero_class != hero_class || knack.stat != stat) continue;
        if (const Ref<Skill> skill = GetCurHeroSkill(knack.skill)) {
            weights[static_cast<std::size_t>(knack.attr)] += 0.08 + 0.02 * skill->level;
        }
    }
    return weights;
}

// The bound holds before the star factor, so a statistic may end up above it.
double BoundOf(int hero_class, StatType stat) {
    if (stat == DOG_R && hero_class == 0) return 80;
    return stat == DOG_R || stat == CRI_R ? 100 : kUnbounded;
}

// `start` and what the points are worth in the statistic, before its bound and the star factor; nothing for a
// statistic or class without formulas.
std::optional<double> AddPoints(double start, StatType stat, const Attributes& attributes) {
    const std::optional<Attributes> weights = WeightsOf(CurHero().HeroClass, stat);
    if (!weights) return std::nullopt;
    double value = start;
    for (std::size_t i = 0; i < attributes.size(); ++i) value += (*weights)[i] * attributes[i];
    return value;
}

double StarFactor() { return 1 + kBonusPerStar * CurHero().Star; }

}  // namespace

double GetStatusNum(StatType stat, const Attributes& attributes) {
    const std::optional<double> value = AddPoints(stat == CRI ? kBaseCritDamage : 0, stat, attributes);
    if (!value) return 0;
    return std::min(*value, BoundOf(CurHero().HeroClass, stat)) * StarFactor();
}

double GetStatusShare(StatType stat, const Attributes& attributes) {
    return AddPoints(0, stat, attributes).value_or(0) * StarFactor();
}

double GetHeroUnlockBonus(StatType stat) {
    double multiplier = 1;
    for (const CollectionStep& step : kCollectionSteps) {
        if (step.stat == stat && GetHeroStar(step.hero_class) >= step.star) multiplier += step.bonus;
    }
    return multiplier;
}

}  // namespace DataManager
