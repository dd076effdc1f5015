// Dice against fate: the last chance of a fallen party.
#pragma once

#include <string>
#include <vector>

inline constexpr char kDieItem[] = "Item_SP_62";

struct DiceThrow {
    int house = 1;
    int player = 1;

    /// A tie loses.
    bool Won() const { return player > house; }
};

namespace GameManager {

DiceThrow ThrowDice();
/// Uses up a die of the run bag for a throw, which an unspent "Bless_Dice6" turns into a six for the player.
DiceThrow ThrowOwnDie();
/// The two dialogue lines that call out the dice.
std::vector<std::string> AnnounceDice(DiceThrow dice);

/// Throws for the fallen hero's life. After the dialogue a win revives, and a loss offers the paid second throw.
void GamblePlay();
/// Revives the hero at half strength, in debt to death, and lets the fight go on.
void Gamble_win();

}  // namespace GameManager
