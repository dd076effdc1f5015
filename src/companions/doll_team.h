// The dolls that fight beside the hero. Every owned doll is either on the bench or in exactly one slot of the team.
#pragma once

#include "core/records/doll.h"
#include "engine/base/ref.h"

namespace DollManager {

/// The cat's levels that give the first and the second slot. The others are bought.
inline constexpr int kFirstSlotCatLevel = 5;
inline constexpr int kSecondSlotCatLevel = 7;
inline constexpr int kFirstSlotForSale = 2;

bool IsSlotOpen(int slot);
/// Only the lowest closed slot is sold.
bool IsSlotForSale(int slot);
/// In gems; 0 for a slot that the cat gives.
int SlotPrice(int slot);
/// Pays for the slot, opens it and saves; or says that the gems are short.
bool BuySlot(int slot);

enum class TeamMove { TakeOff, Swap, Replace, PutOn };
/// What choosing that doll for the slot would do.
TeamMove MoveFor(const Ref<Doll>& doll, int slot);
/// Does it, saves, and tells the player how the team's power changed.
void ChooseForSlot(Ref<Doll> doll, int slot);

}  // namespace DollManager
