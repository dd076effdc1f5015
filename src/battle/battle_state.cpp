/*
 * Answers questions about who stands in the current fight, from the slots of the BattleState that
 * battle() returns for the screen. Which side a unit is on depends on finding its record in a
 * slot, so a monster whose slot was emptied belongs to neither.
 */
#include "battle/battle_state.h"

#include <algorithm>
#include <iterator>

#include "engine/base/numbers.h"
#include "engine/base/state.h"

int SlotOf(std::span<const Fighter> slots, const Fighter& unit) {
    const auto found = std::ranges::find(slots, unit);
    // A null unit would match an empty slot, so it is turned away here.
    return unit && found != slots.end() ? static_cast<int>(found - slots.begin()) : kNoSlot;
}

std::vector<Fighter> Occupants(std::span<const Fighter> slots) {
    std::vector<Fighter> units;
    units.reserve(slots.size());
    std::ranges::copy_if(slots, std::back_inserter(units), [](const Fighter& unit) { return unit != nullptr; });
    return units;
}

namespace GameManager {

BattleState& battle() { return ScreenState<BattleState>(); }

bool Battle_isAlive(const Fighter& unit) { return unit && unit->HP >= 1; }

bool IsOnHeroSide(const Fighter& unit) { return SlotOf(battle().heroesInBattle, unit) != kNoSlot; }

bool IsMonster(const Fighter& unit) { return SlotOf(battle().monstersInBattle, unit) != kNoSlot; }

int Get_monster_onbat_num() { return static_cast<int>(Occupants(battle().monstersInBattle).size()); }

Fighter Get_max_lvl_monster() {
    const std::vector<Fighter> monsters = Occupants(battle().monstersInBattle);
    // Ties go to the lowest slot: levels 3, 5, 5 give the second monster.
    return monsters.empty() ? nullptr : *std::ranges::max_element(monsters, {}, &HeroInDungeon::H_Lvl);
}

int Get_monster_onbat_max_lvl() {
    const Fighter monster = Get_max_lvl_monster();
    return monster ? ToInt(monster->H_Lvl) : 0;
}

}  // namespace GameManager
