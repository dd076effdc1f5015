// The experience curve of equipment, and what a piece is worth as food for another.
#pragma once

#include "core/records/equipment.h"

namespace EquipManager {

double Rare_multiple(int rarity);
/// The experience that takes a piece from `level` to the next.
double Exp_need(int level, int rarity);
/// 20, plus the need of every level up to and including the piece's own.
double Exp_contain(const Equipment& piece);
/// The experience that feeding the piece gives.
double Exp_offer(const Equipment& piece);
/// The coins that feeding the piece costs.
double Consume_cost(const Equipment& piece);

}  // namespace EquipManager
