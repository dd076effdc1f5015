// The current hero's levels in the item and the equipment workshop. The kitchen has none.
#pragma once

#include <string>
#include <vector>

#include "items/recipe_book.h"
#include "items/smithing.h"

namespace Smithing {

struct Progress {
    int level = 1;
    int top_level = 1;
    int exp = 0;
    int exp_needed = 0;

    bool AtTop() const { return level >= top_level; }
};

Progress ProgressOf(Workshop workshop);
/// The products that this very level adds, in table order.
std::vector<std::string> RecipesOfLevel(Workshop workshop, int level);

Materials GetSmithLvlUpMaterial(Workshop workshop);
/// The text key of the reason, or null. `listed` is the list on show, all of which must be unlocked.
const char* WhyNoLevelUp(Workshop workshop, const RecipeList& listed);
/// Raises the level for its materials and saves; or says why not and answers false.
bool BuyLevel(Workshop workshop, const RecipeList& listed);

}  // namespace Smithing

namespace GameManager {

/// One level for nothing, saved. At the cap that the cat's level sets, they say so and answer false.
bool LevelUpItemSmith();
bool LevelUpEquipSmith();

}  // namespace GameManager
