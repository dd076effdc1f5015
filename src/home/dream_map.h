// The road into a dream: the world map, a dream's own page, and the team that enters it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace ViewHome {

/// "AdjustFrame/DreamMap-ENV". The pages of the road are its children.
Node DreamMapWindow();

/// Closes the hero's eyes and opens them on the map.
void OpenMap();
/// Draws the map from the records, with no page over it.
void PresentDreamMapENV();
/// The same, but the first six places show the areas open at the chosen difficulty.
void PresentDreamMap();
void OpenHardModePanel();
/// Opens the page of the dream with that number, locked or not.
void ENV_DreamTapped(int dreamIndex);
/// Scrolls a map that is wider than the screen sideways to `target`. With its second layer hidden, it is a close-up.
void Setmapcenter(const Node& target, const Node& map, const Node& scroller);
void OpenClueWindow();

/// Makes the dream the current one, to be entered from floor 1, and returns the supplies to the bag.
void OpenDreamDetail(const std::string& id);
/// What the current dream may drop, and who lives in it.
void ShowDropItems();
void Show_monster_meet();

void TeamEnterPage();
/// Advice on growing stronger, with a shortcut for each piece of it.
void PowerHintPanel();

/// The picture of the dream's region.
std::string DreamPicturePath(const std::string& id);

}  // namespace ViewHome

/// Registers the actions of the road's layouts.
void WireDreamMap();
