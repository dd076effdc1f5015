// The developer's gifts. None checks a cost, a cap or the room in the bag, and none saves unless it says so.
#pragma once

#include <string>

#include "core/records/equipment.h"
#include "engine/base/ref.h"

enum class GrantTo { HomeBag, RunBag };

namespace GameManager {

void AddCoins();
void AddGem();
/// Also above the maximum.
void AddEnergy();
/// Does nothing outside a run.
void AddSan();

/// A random piece of the lowest rarity.
void AddEquip();
void AddEquip(const Ref<Equipment>& equip);

/// Grants what was typed as "id,count", and then `GetItems`. At home the count may be left out. With a count that
/// cannot be read, it grants nothing.
void AddItem(const std::string& typed, GrantTo bag);
/// A hundred of every item there is.
void GetItems(GrantTo bag);

/// Growth materials, and exactly one recipe for each dish that is still locked.
void AddMat();
void Add_doll_clip();
void AddStone();

/// Saves the player record.
void UnlockAllDoll();

}  // namespace GameManager
