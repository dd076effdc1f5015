#pragma once

namespace DataManager {

// Neither of these saves.
bool SpendEnergy(int amount);
// Only with `overflow` may the energy pass its cap.
void AddEnergy(int amount, bool overflow);

}  // namespace DataManager

namespace GameManager {

inline constexpr int kMinutesPerEnergy = 5;

// Grants the refills missed while the game was closed, then keeps refilling for as long as it runs.
void StartGameTimer();

}  // namespace GameManager
