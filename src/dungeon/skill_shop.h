// The scroll shop of a skill room. A scroll teaches a skill, or raises one, for the rest of the run.
#pragma once

#include <string>
#include <vector>

#include "core/records/room.h"

struct ScrollOffer {
    /// Its place in the room's lists.
    int index = 0;
    std::string scroll_id;
    std::string skill_id;
    /// The hero's level of the skill when the offers were drawn; 0 for a new one.
    int known_level = 0;
    bool sold = false;
};

struct ScrollPrice {
    double costNum = 0;
    /// Gems, or else dice of the run bag.
    bool isForDiamond = false;
};

namespace SkillShop {

/// The room's offers. They are drawn at the first call and then kept in the room.
std::vector<ScrollOffer> OffersOf(Room& room);
/// Makes the next `OffersOf` draw again.
void ForgetOffers(Room& room);

/// A price belongs to no offer: each showing draws its own.
ScrollPrice DrawPrice();
double DiceHeld();

/// Pays, bags the scroll, teaches its skill and saves the run. Refuses with a toast and false.
bool Buy(Room& room, int index, ScrollPrice price);

}  // namespace SkillShop
