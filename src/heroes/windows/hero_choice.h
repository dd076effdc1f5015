// The status window's page of heroes: a carousel of cards, and the details of the one under its pointer.
#pragma once

#include "engine/scene/node.h"

namespace ViewHome {

/// Makes the carousel's cards anew.
void ShowPlayers();
/// Opens the page on the current hero. The status window must be open.
void ChooseHeroPanel(int dir);
/// Follows a move of the carousel: scales the cards, shows the middle one's hero, and snaps once it is slow.
void HeroPanelScrolling();
/// Shows the lock on the card of every hero who is not owned.
void ShowHeroLocks();

void ChooseHeroDetail(int hero_class);
/// Fills the five rows below the panel's "Content".
void HeroBuffHelper(const Node& panel, int hero_class);
/// "career" and "name".
void ShowHeroTitle(const Node& title, int hero_class, int name_size);

}  // namespace ViewHome
