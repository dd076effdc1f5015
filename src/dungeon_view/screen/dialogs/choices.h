// The questions that the rules of a run put to the player. dungeon/ports.h describes each.
#pragma once

#include <string>

#include "dungeon/ports.h"

namespace ViewDungeon {

void DungeonChoosePanel(const RunChoice& choice, bool is_gamble, bool is_exit);
void EventChoosePanel(const std::string& title, const RunChoice& choice, bool affordable);
void Gamble_again();

/// A fallen hero has yet to answer an offer of the dice: the fight has stopped, but it is not over.
bool IsGambleOnOffer();

}  // namespace ViewDungeon
