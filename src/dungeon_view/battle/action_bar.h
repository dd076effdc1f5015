#pragma once

namespace ViewDungeon {

/// Ends the hero's choice on screen.
void CloseSkillcards();

}  // namespace ViewDungeon
