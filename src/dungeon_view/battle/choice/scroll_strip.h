// The strip of the run bag's scrolls. Whichever lies under its mark is the card in hand.
#pragma once

namespace ViewDungeon {

void OpenScrollStrip();

/// Teaches layouts `<scroll-skill-snap/>`, which settles the strip on the nearest scroll after a drag.
void RegisterScrollSkillSnap();

}  // namespace ViewDungeon
