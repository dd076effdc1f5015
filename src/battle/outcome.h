// How a fight ends once one side has fallen.
#pragma once

namespace GameManager {

/// Pays the party and opens the win panel. In a wave room it starts the next wave, and the last one wins the run.
void WinFight();
/// Offers the dice gamble to a party that carries a die; for any other the run is lost.
void LoseFight();

}  // namespace GameManager
