// The fight in progress: who stands in which slot, whose time has come, and what waits to happen.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "core/records/battle_event.h"
#include "engine/time/sequence.h"

/// A hero, a doll or a monster. Slots, events and targets share one record; null is an empty slot.
using Fighter = Ref<HeroInDungeon>;

inline constexpr int kHeroSlots = 7;
inline constexpr int kMonsterSlots = 3;
inline constexpr int kNoSlot = -1;

using HeroSlots = std::array<Fighter, kHeroSlots>;
using MonsterSlots = std::array<Fighter, kMonsterSlots>;

/// Belongs to the loaded screen, so leaving the dungeon screen drops the fight with all that it had under way.
struct BattleState {
    /// From StartFighting until the fight is won, lost or fled.
    bool fighting = false;
    /// The hero's cards are on offer and the fight waits for the player. Cards and items work only then. The screen
    /// reads this and never writes it.
    bool playerTurn = false;
    /// The screen sets this when a doll's bubble is tapped: the hero gets the turn back after the doll's skill.
    bool doll_skill = false;
    RoomType fightRoomType = RoomType::MonsterRoom;

    /// Slot 0 is the run's hero and the rest are its dolls: the run's own records. The fallen keep their slots.
    HeroSlots heroesInBattle;
    /// Slot 0 is the leader. A killed monster's slot is emptied.
    MonsterSlots monstersInBattle;
    /// How many monsters were made, and the leader's level; they set the experience of a win.
    int monsters_num = 0;
    int monster_lv = 0;

    /// The active time that each slot has gathered; a fighter acts when it reaches the run's `UnitRoundTime`.
    std::array<double, kHeroSlots> heroTimeline{};
    std::array<double, kMonsterSlots> monsterTimeline{};
    /// Actions that run, oldest first, before the next turn.
    std::deque<Ref<BattleEvent>> eventList;
    /// Auto battle strengthens the hero only when this has run down.
    int buffSkillCoolDown = 0;

    /// Owns every turn and action under way.
    SequenceOwner sequences;
};

/// The index of the slot that holds `unit`, or kNoSlot.
int SlotOf(std::span<const Fighter> slots, const Fighter& unit);
/// The units of the filled slots, living or not, in slot order.
std::vector<Fighter> Occupants(std::span<const Fighter> slots);

namespace GameManager {

BattleState& battle();

/// The slots, for those who only look at them.
inline const HeroSlots& GetHeroesOnBat() { return battle().heroesInBattle; }
inline const MonsterSlots& Get_monsters_onbat() { return battle().monstersInBattle; }
inline const Fighter& Get_monster_onbat_by_index(int slot) { return battle().monstersInBattle[slot]; }

/// The unit exists and has at least 1 HP.
bool Battle_isAlive(const Fighter& unit);
bool IsOnHeroSide(const Fighter& unit);
bool IsMonster(const Fighter& unit);

/// The number of filled monster slots, counting the dead that are not yet buried.
int Get_monster_onbat_num();
/// The first monster of the highest level; null when there is none.
Fighter Get_max_lvl_monster();
/// That monster's level, or 0.
int Get_monster_onbat_max_lvl();

}  // namespace GameManager
