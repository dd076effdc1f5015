// Surplus clips dissolve into essence, and essence is forged into the clips of the last hero.
#pragma once

#include <vector>

#include "core/records/item.h"
#include "engine/base/ref.h"

namespace ClipExchange {

inline constexpr char kEssenceId[] = "Item_SP_61";
inline constexpr char kForgedClipId[] = "MemoryClip_4";

double EssenceHeld();

/// The held clips of those who have all their stars: heroes, then dolls, then the team.
std::vector<Ref<Item>> SurplusClips();
/// How many of the held clips of that kind a slider at `percent` stands for.
double CountToDissolve(const Item& clip, float percent);
double EssenceFrom(const Item& clips);
/// False, with nothing changed, for less than one clip or more than are held. Saves.
bool Dissolve(const Item& clips);

/// How many of the clips that the essence pays for a slider at `percent` stands for.
double CountToForge(float percent);
double EssenceToForge(double count);
/// The clips made; null, with nothing changed, for less than one clip or too little essence. Saves.
Ref<Item> Forge(double count);

}  // namespace ClipExchange
