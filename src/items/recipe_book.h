// Which recipes a workshop lists, in what order, and unlocking them.
#pragma once

#include <string>
#include <vector>

#include "items/smithing.h"

namespace Smithing {

/// An empty list lets every recipe through. The kitchen ignores both.
struct RecipeFilter {
    /// Body positions, for equipment only. Weapons count as 1.
    std::vector<int> smith_type;
    std::vector<int> smith_rare;
};

struct ListedRecipe {
    std::string product;
    bool unlocked = false;
    /// In coins. It follows the recipe's place in the list, so filters and stock change it. Dishes have none.
    int unlock_price = 0;
};

struct RecipeList {
    /// The unlocked ones come first.
    std::vector<ListedRecipe> recipes;
    int numOfunlock = 0;

    int numOfAll() const { return static_cast<int>(recipes.size()); }
    bool HasLocked() const { return numOfunlock < numOfAll(); }
};

/// Items and pieces up to the hero's smith level: those that can be made first, then the rarest. Dishes: all of them.
RecipeList ListRecipes(Workshop workshop, const RecipeFilter& filter = {});

/// The one special item that teaches the dish.
Material RecipeItemOf(const std::string& dish);
/// Both pay, tell the player and save; or say what is short and answer false.
bool UnlockForCoins(const ListedRecipe& recipe);
bool UnlockDish(const std::string& dish);

}  // namespace Smithing
