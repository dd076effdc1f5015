// From the title to the game: the start page, the opening, and the choice of where to begin.
#pragma once

namespace GameManager {

void ShowStartPage();
/// Leads back into the open run, home, or into a new game.
void StarTheGame();

}  // namespace GameManager
