// The rows of the three workshops' recipe tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

/// How much of each material an item or a piece takes follows from its rarity, not from the table.
struct SmithRecipe {
    /// The smith level from which the recipe is offered.
    int level = 0;
    std::vector<std::string> materials;
};

struct FoodRecipe {
    struct Ingredient {
        std::string id;
        int count = 0;
    };

    /// The special item that unlocks the dish.
    std::string recipe_item;
    std::vector<Ingredient> ingredients;
};

/// The ids of a list such as "Item_SP_63*1;Item_SP_15*1".
std::vector<std::string> MaterialIds(std::string_view list);

Catalogue<SmithRecipe> LoadSmithRecipes(const std::string& resource);
Catalogue<FoodRecipe> LoadFoodRecipes(const std::string& resource);
