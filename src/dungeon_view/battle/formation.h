// Where the monsters' slots stand and how large their figures are.
#pragma once

#include "battle/battle_state.h"
#include "engine/scene/node.h"

/// Orders, places and sizes the three children of `row` for these monsters, which come before the empty slots.
void ArrangeMonsterSlots(const Node& row, const MonsterSlots& monsters, RoomType room);

/// Scales a slot's figure, with its shadow and its target ring.
void SetFigureScale(const Node& slot, float scale);

/// Whether the monster of the first slot is a boss or an elite.
constexpr bool HasLeader(RoomType room) { return room == RoomType::BossRoom || room == RoomType::EliteRoom; }
