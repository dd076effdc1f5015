/*
 * Exp_need defines the curve, Exp_contain sums it over a piece's levels, and both the experience
 * offered and the coins charged follow from that sum.
 */
#include "heroes/equip_experience.h"

#include <cmath>

namespace {

constexpr double kInnateExp = 20;
constexpr double kCurve = 1.1;
/// The need jumps after this level.
constexpr int kLastCheapLevel = 5;
constexpr double kShareOffered = 0.3;

}  // namespace

namespace EquipManager {

double Rare_multiple(int rarity) {
    switch (rarity) {
        case 2: return 1.3;
        case 3: return 1.6;
        case 4: return 2.0;
        case 5: return 2.5;
        default: return 1;
    }
}

double Exp_need(int level, int rarity) {
    // Whole division, so the first term grows once every five levels. At rarity 1, level 5 needs
    // about 32.2 and level 6 needs 22 + 177.2.
    const int tier = level / kLastCheapLevel;
    const double need = level <= kLastCheapLevel ? 20 * std::pow(kCurve, level)
                                                 : 20 * std::pow(kCurve, tier) + 100 * std::pow(kCurve, level);
    return need * Rare_multiple(rarity);
}

double Exp_contain(const Equipment& piece) {
    // This part is the same for every rarity.
    double total = kInnateExp;
    for (int level = 1; level <= piece.E_level; ++level) total += Exp_need(level, piece.E_Class);
    return total;
}

double Exp_offer(const Equipment& piece) { return kShareOffered * Exp_contain(piece); }

double Consume_cost(const Equipment& piece) { return std::floor(50 + Exp_offer(piece) * 2.5) + 200; }

}  // namespace EquipManager
