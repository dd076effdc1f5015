// Rolling new pieces of equipment, and what a piece's attributes come to.
#pragma once

#include <string>
#include <vector>

#include "core/records/equipment.h"

namespace EquipManager {

/// A newly rolled piece; null when the catalogue lacks the id.
Ref<Equipment> GetAEquip(const std::string& id);
/// A newly rolled piece of any kind of that rarity; null when there is none.
Ref<Equipment> GetRandomEquipByClass(int rarity);
/// An unrolled piece for previews: its lines show their ranges and are worth 0. Null for an unknown id.
Ref<Equipment> GetAEquipTemp(const std::string& id);

/// The element of a weapon of that rarity for a roll from 0 to 100.
ElementTag ElementForRoll(int rarity, float roll);

/// The piece's effective lines: the rolled ones scaled by level and star, then the five runestone amounts, unscaled.
/// The first call adds the runestone lines to the piece.
std::vector<Attr> GetAttrList(Equipment& piece);
/// Gives the piece the runestone line `code` ("STR", "HEL", "SPI", "LUC" or "DEX") unless it has a line of that name.
void FindOrAddAttributToEquip(Equipment& piece, const std::string& code);
/// How many runestones the piece takes in all.
int GetEquipMaxRuneStoneAddTimes(const Equipment& piece);

}  // namespace EquipManager
