// Where the monsters' slots stand and how large their figures are.
#pragma once

#include "battle/battle_state.h"
#include "engine/scene/node.h"

/// The idle page has no action bar to keep clear of, so its monsters stand a little nearer.
enum class Staging { Dungeon, Idle };

/// Orders, places and sizes the three children of `row` for these monsters, which come before the empty slots.
void ArrangeMonsterSlots(const Node& row, const MonsterSlots& monsters, RoomType room,
                         Staging staging = Staging::Dungeon);

/// Scales a slot's figure, with its shadow and its target ring.
void SetFigureScale(const Node& slot, float scale);

/// Whether the monster of the first slot is a boss or an elite.
constexpr bool HasLeader(RoomType room) { return room == RoomType::BossRoom || room == RoomType::EliteRoom; }
