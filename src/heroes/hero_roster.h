// The heroes that the player owns, and what owning them brings.
#pragma once

#include <string>

#include "core/records/item.h"

/// A hero's bond level is its star.
inline constexpr int kTopHeroStar = 5;

/// The item that unlocks and raises the hero of that class.
Item MemoryClips(int hero_class, double count);
double HeldMemoryClips(int hero_class);

/// What bond 1 to 5 of the class gives to every hero, in words.
std::string BondText(int hero_class, int bond);

namespace TalentManager {

/// The coins for reaching `star`. The first is the price of unlocking the hero.
double StarupStoneCost(int hero_class, int star);

}  // namespace TalentManager

namespace ViewHome {

/// Adds a fresh hero to the roster, for nothing and unsaved, even if one of that class is there. The current hero
/// stays.
void AAAChangeCurHeroTo(int hero_class);

}  // namespace ViewHome

namespace GameManager {

/// Makes the owned hero of that class the current one.
void ChangeHeroTo(int hero_class);
/// Pays for the hero and adds it to the roster, or toasts what is lacking. The current hero stays.
bool UnlockHero(int hero_class);

}  // namespace GameManager
