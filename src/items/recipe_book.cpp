/*
 * Builds the recipe list that a workshop shows and takes payment for recipes that are still
 * locked. For items and equipment it keeps what the hero's level and the filter admit, sorts that,
 * prices it by place and only then moves the unlocked recipes to the front; dishes skip level,
 * filter, sorting and price. Both ways of paying end in Unlock, which marks the product in the
 * player data and saves.
 */
#include "items/recipe_book.h"

#include <algorithm>
#include <utility>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "heroes/equip_catalogue.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "items/rarity_order.h"
#include "items/smith_levels.h"

namespace Smithing {
namespace {

constexpr int kUnlockPricePerPlace = 500;

bool Admits(const std::vector<int>& chosen, int value) {
    return chosen.empty() || std::ranges::count(chosen, value) > 0;
}

// A rarity outside 1 to 5 is refused even when no filter is set. Equipment with a position below 1
// is filtered as position 1.
bool Passes(Workshop workshop, const std::string& product, const RecipeFilter& filter) {
    const int rarity = ProductRarity(workshop, product);
    if (rarity < 1 || rarity > kMaxRarity || !Admits(filter.smith_rare, rarity)) return false;
    return workshop != Workshop::Equipment ||
           Admits(filter.smith_type, std::max(1, EquipManager::EquipDict()[product].position));
}

std::vector<ListedRecipe> PricedRecipes(Workshop workshop, const RecipeFilter& filter) {
    const int level = ProgressOf(workshop).level;
    auto products = LevelledRecipes(workshop).IdsWhere([level](const SmithRecipe& row) { return row.level <= level; });
    std::erase_if(products, [&](const std::string& product) { return !Passes(workshop, product, filter); });
    // True sorts above false, so a rarity 2 product that can be made now precedes a rarity 5 one
    // that lacks materials. Ties keep their earlier order.
    std::ranges::stable_sort(products, std::greater{}, [workshop](const std::string& product) {
        return std::pair(GetMaxNumSmithTarget(workshop, product) >= 1, ProductRarity(workshop, product));
    });
    std::vector<ListedRecipe> recipes;
    int price = 0;
    for (const std::string& product : products) {
        // Unlocked recipes raise the price too: if the first of three is unlocked, the other two
        // cost 1000 and 1500.
        price += kUnlockPricePerPlace;
        recipes.push_back({product, DataManager::IfRecipeUnlocked(product), price});
    }
    return recipes;
}

std::vector<ListedRecipe> Dishes() {
    std::vector<ListedRecipe> dishes;
    for (const auto& [dish, recipe] : ItemManager::FoodSmithingDict())
        dishes.push_back({dish, DataManager::IfRecipeUnlocked(dish)});
    return dishes;
}

void Unlock(const std::string& product) {
    ViewManager::PopUpMessage(Language::Get("info_128"));
    DataManager::data().unlockedRecipe[product] = true;
    DataManager::SaveData();
}

}  // namespace

RecipeList ListRecipes(Workshop workshop, const RecipeFilter& filter) {
    RecipeList list{workshop == Workshop::Food ? Dishes() : PricedRecipes(workshop, filter)};
    const auto locked = std::stable_partition(list.recipes.begin(), list.recipes.end(),
                                              [](const ListedRecipe& recipe) { return recipe.unlocked; });
    list.numOfunlock = static_cast<int>(locked - list.recipes.begin());
    return list;
}

Material RecipeItemOf(const std::string& dish) {
    return FindMaterial(DataManager::data().SpItemInventory, ItemManager::FoodSmithingDict()[dish].recipe_item, 1);
}

bool UnlockForCoins(const ListedRecipe& recipe) {
    if (!DataManager::SpendCoin(recipe.unlock_price)) {
        ViewManager::PopUpMessage(Language::Get("no_coin"));
        return false;
    }
    Unlock(recipe.product);
    return true;
}

bool UnlockDish(const std::string& dish) {
    // With no such item held, the stack is an empty placeholder, so its 0 falls short of 1 and the
    // dish stays locked.
    const auto [stack, count] = RecipeItemOf(dish);
    if (stack->num < count) {
        ViewManager::PopUpMessage(Language::Get("no_mat"));
        return false;
    }
    DataManager::RemoveItem(*stack->Copy(count));
    Unlock(dish);
    return true;
}

}  // namespace Smithing
