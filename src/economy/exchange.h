// Gems for energy, and gems for coins.
#pragma once

namespace ShopManager {

inline constexpr int kEnergyPrice = 40;
inline constexpr int kEnergyBought = 20;
inline constexpr int kCoinsPrice = 60;

/// What the exchange pays now. It grows with the best haul of a single run.
double CoinsOnOffer();

/// Both pay, hand over and save. When the gems are short they say so and return false. Energy may pass its cap.
bool BuyEnergy();
bool BuyCoins(double coins);

}  // namespace ShopManager
