/*
 * Computes a hero's base attributes from a table by class, scaled by level and star.
 */
#include "core/records/hero_data.h"

#include <cstddef>

#include "engine/base/numbers.h"

namespace {

constexpr double kPlainBase = 10;

// VIT, HEL, SPI, DEX and LUC by class.
constexpr std::array<std::array<double, 5>, kHeroClassCount> kBaseAttributes = {{
    {10, 10, 10, 10, 10},
    {65, 65, 70, 65, 35},
    {70, 70, 70, 100, 90},
    {120, 120, 150, 120, 99},
    {300, 300, 500, 300, 300},
    {10, 10, 10, 10, 10},
    {120, 100, 90, 70, 70},
    {50, 35, 20, 40, 30},
    {20, 25, 40, 20, 20},
}};

}  // namespace

double HeroData::GetAttributeForHeroIndex(int hero_class, AttrType attr, int level, int star) {
    const auto row = static_cast<std::size_t>(hero_class);
    const auto column = static_cast<std::size_t>(attr);
    // An unknown attribute returns a flat 10 without scaling, whereas an unknown class still
    // scales from 10.
    if (column >= kAttrTypes.size()) return kPlainBase;
    const double base = row < kBaseAttributes.size() ? kBaseAttributes[row][column] : kPlainBase;
    // Single precision decides which way some halves round.
    const float level_factor = 1 + static_cast<float>(level) * 0.1F;
    // Star 1 is neutral and each further star adds half the base: class 1 with VIT 65 at level 10
    // and star 3 gets 65 * 2 * 2 = 260.
    const float star_factor = 1 + (static_cast<float>(star) - 1) * 0.5F;
    return Round(base * level_factor * star_factor);
}
