/*
 * Turns rows of the recipe tables into records, by handing each catalogue the reader for its kind
 * of row.
 */
#include "items/recipes.h"

#include "engine/base/strings.h"

namespace {

enum class SmithCol { Level, Materials };
enum class FoodCol { RecipeItem, Ingredients };

SmithRecipe ReadSmithRecipe(const Row& row) {
    return {row.Int(SmithCol::Level), MaterialIds(row.Text(SmithCol::Materials))};
}

/// An ingredient is "tag:id*count"; the tag means nothing.
FoodRecipe ReadFoodRecipe(const Row& row) {
    FoodRecipe recipe{row.Text(FoodCol::RecipeItem), {}};
    for (const std::string& entry : row.List(FoodCol::Ingredients)) {
        // For "a:b*2" the first cut leaves "b*2" and the second gives the id "b" and the count
        // "2".
        const auto [id, count] = CutAt(CutAt(entry, ':').after, '*');
        recipe.ingredients.push_back({id, row.ToInt(count)});
    }
    return recipe;
}

}  // namespace

std::vector<std::string> MaterialIds(std::string_view list) {
    std::vector<std::string> ids;
    // The number after the star is dropped, and empty entries, as after a closing semicolon, add
    // no id.
    for (const std::string& entry : SplitNonEmpty(list, ";")) ids.push_back(CutAt(entry, '*').before);
    return ids;
}

Catalogue<SmithRecipe> LoadSmithRecipes(const std::string& resource) { return {resource, ReadSmithRecipe}; }

Catalogue<FoodRecipe> LoadFoodRecipes(const std::string& resource) { return {resource, ReadFoodRecipe}; }
