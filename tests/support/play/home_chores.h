#pragma once

#include "items/forge.h"

/// The home's growth between two runs, as a patient player tends it, each by the home's own rules. They act on the
/// records directly and keep a share of the coins back for the hero's next levels.
namespace HomeChores {

/// Uses every kind of cat food in the bag.
void FeedTheCat();
/// The hero's levels and stars, while they can be bought.
void GrowTheHero();
void LearnTalents();
/// The worn pieces are starred as far as the bag allows, and spare pieces feed them. Pieces of a worn one's kind are
/// kept back as the makings of its next stars.
void WearAndGrowEquipment();
/// The smith's level raised whenever its experience and materials allow, with every recipe on offer unlocked as that
/// asks; for each slot the rarest piece that the materials cover, when it is rarer than the one worn; and experience
/// from the rarest pieces on offer, which feed the worn ones, while the bag has room for them.
void Smith();
/// Today's offers for coins, while the coins are plenty: cat food, clips, favour gifts and potions.
void BuyFromTheBlackMarket();
/// A further place on the team once a doll waits on the bench for one.
void BuyDollSlot();
/// Gems go to clips: the hero's while its next level or star waits on them, the dolls' otherwise.
void SpendGems();
/// Summons the sleeping dolls, fills the team's open places from the bench, and gives, levels and stars the team.
void RaiseDolls();
/// At the dearest tier that the materials cover, after taking what the forge gives for free.
void Forge(Forge::Mode mode);

}  // namespace HomeChores
