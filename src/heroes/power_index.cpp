/*
 * Boils a set of stats down to one number through a single formula, Power, which reads them
 * through a callable. The hero, a piece of equipment and a dungeon fighter each supply their own
 * lookup, and each result is scaled and floored. The totals add up those floored parts, and the
 * toast compares a fresh team total with one taken earlier.
 */
#include "heroes/power_index.h"

#include <cmath>
#include <cstddef>

#include "companions/doll_fighter.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"

namespace DataManager {
namespace {

using enum StatType;

constexpr double kHeroPowerUnit = 1600;
constexpr double kPowerUnit = 16000;

double Power(auto stat, double shield) {
    const double fighting = stat(P_ATK) + stat(M_ATK) + stat(P_DEF) + stat(M_DEF) + shield;
    // Max_HP multiplies the fighting sum, so attack, defence and shield add nothing while it is 0;
    // Max_MP and SPE count without it. A DOG_R of 25 scales the whole by 1.25.
    return (1 + stat(DOG_R) / 100) * (1 + stat(CRI) * stat(CRI_R) / 100) *
           (stat(Max_MP) + stat(SPE) + stat(Max_HP) * fighting);
}

// As rolled: without level, star or runestones.
Attributes RolledAttributes(const Equipment& equip) {
    Attributes attributes{};
    for (const Attr& line : equip.E_AttributeList) {
        const auto index = static_cast<std::size_t>(line.id);
        // A later line with the same id overwrites an earlier one, and an id outside the array is
        // skipped.
        if (index < attributes.size() && !line.IsRunestoneLine()) attributes[index] = line.num;
    }
    return attributes;
}

}  // namespace

double Get_hero_power_index(bool in_dungeon) {
    const auto stat = [in_dungeon](StatType type) { return GetStatusNumTotal(type, in_dungeon); };
    return std::floor(Power(stat, GetTotalSheild(in_dungeon)) / kHeroPowerUnit);
}

double Get_equip_power(const Ref<Equipment>& equip) {
    if (!equip) return 0;
    const auto stat = [attributes = RolledAttributes(*equip)](StatType type) { return GetStatusNum(type, attributes); };
    return std::floor(Power(stat, equip->Shield) / kPowerUnit);
}

double GetMonsterPower(const HeroInDungeon& fighter) {
    // Indexed by the numeric value of StatType, so this order must match the enum's.
    const std::array values = {fighter.H_maxHp, fighter.H_maxMp, fighter.P_ATK, fighter.M_ATK, fighter.P_DEF,
                               fighter.M_DEF,   fighter.SPE,     fighter.DOG_R, fighter.CRI,   fighter.CRI_R};
    const auto stat = [&values](StatType type) { return values[static_cast<std::size_t>(type)]; };
    return std::floor(Power(stat, fighter.SHE) / kPowerUnit);
}

double GetTotalPowerIndex(bool in_dungeon) {
    double power = Get_hero_power_index(in_dungeon);
    // Each piece is floored before it is added: two pieces worth 1.6 add 2, not 3.
    for (const Ref<Equipment>& piece : WornEquipment(in_dungeon)) power += Get_equip_power(piece);
    return power;
}

double Get_team_power() {
    double power = GetTotalPowerIndex(false);
    for (const Ref<Doll>& doll : data().dollsTeam) power += doll ? DollManager::Get_power_index(*doll) : 0;
    return power;
}

}  // namespace DataManager

void GameManager::Update_teampower_change(double old) {
    // `old` must be taken before the team changes, or the difference comes out as 0 and no toast
    // appears.
    const double change = DataManager::Get_team_power() - old;
    if (change == 0) return;
    ViewManager::PopUpMessage(Language::Get("power_index") + (change > 0 ? " + " : " - ") +
                              NumberText(std::abs(change)));
}
