// Raising the current hero's level and star.
#pragma once

namespace GameManager {

bool IsHeroAtLevelCap();
bool IsHeroExpFull();

/// Takes the coins and the level's experience, or toasts why not. Experience and clips are the caller's to check.
bool LevelUpHero();
/// LevelUpHero together with the memory clips that every fifth level costs.
bool BuyHeroLevel();

/// Coins are not considered.
bool Can_star_up_hero();
double HeroStarCoins();
/// Says nothing when clips or coins are lacking.
bool StarUpHero();
/// StarUpHero, with a toast that names what is lacking.
bool BuyHeroStar();

}  // namespace GameManager
