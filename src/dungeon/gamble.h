// Dice against fate: another try at a room event, and the last chance of a fallen party.
#pragma once

#include <functional>

inline constexpr char kDieItem[] = "Item_SP_62";
/// What a duel for another try at an event costs besides its die.
inline constexpr int kDuelSanityCost = 5;
inline constexpr int kSecondThrowGems = 50;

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

/// Pays for a duel and plays it as a dialogue, after which `on_end` learns whether it was won. Refuses with a toast
/// when there is no die, or when it would take the last of the sanity.
bool DuelForAnotherTry(std::function<void(bool won)> on_end);

/// Throws for the fallen hero's life. After the dialogue a win revives, and a loss offers the paid second throw.
void GamblePlay();
/// Calls out the second throw, once it is paid for. After the dialogue a win revives, and a loss ends the run.
void PlaySecondThrow(DiceThrow dice);
/// Revives the hero at half strength, in debt to death, and lets the fight go on.
void Gamble_win();

}  // namespace GameManager
