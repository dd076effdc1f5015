// The five places in which a hero wears equipment, at home and in a run alike.
#pragma once

#include "companions/orvulan.h"

inline constexpr int kWeaponSlot = 0;
inline constexpr int kOffHandSlot = 1;
inline constexpr int kFirstArmourSlot = 2;
/// The level of the cat god that opens the off hand.
inline constexpr int kOffHandCompanionLevel = 20;

/// The `E_pos` of the pieces that a slot takes.
constexpr int PositionOfSlot(int slot) { return slot == kOffHandSlot ? kWeaponSlot : slot; }

inline bool IsSlotOpen(int slot) {
    return slot != kOffHandSlot || OrvulanManager::data().Level >= kOffHandCompanionLevel;
}
