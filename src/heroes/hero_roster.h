#pragma once

namespace GameManager {

/// Makes the owned hero of that class the current one.
void ChangeHeroTo(int hero_class);

}  // namespace GameManager
