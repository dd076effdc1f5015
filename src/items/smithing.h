// The three workshops: what a recipe takes, and making it. A recipe goes by the id of its product.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "items/recipes.h"

enum class Workshop { Items, Food, Equipment };

namespace Smithing {

/// The most that one craft makes.
inline constexpr int kMaxBatch = 10;

struct Material {
    /// The player's own stack, or an empty one that is in no bag.
    Ref<Item> stack;
    int count = 0;
};
using Materials = std::vector<Material>;

/// The first of the stacks whose id contains `id`, as a material.
Material FindMaterial(const std::vector<Ref<Item>>& stacks, const std::string& id, int count);
/// How many times over the stacks cover the counts.
int TimesCovered(const Materials& materials);
/// Takes the counts out of the bag, without checking or saving.
void Consume(const Materials& materials, int times = 1);

/// The table of the item or the equipment workshop.
const Catalogue<SmithRecipe>& LevelledRecipes(Workshop workshop);
int ProductRarity(Workshop workshop, const std::string& product);
/// How much of each material an item or a piece of that rarity takes.
int GetSmithMaterialNum(int rarity);
/// What one product takes.
Materials GetSmithMaterial(Workshop workshop, const std::string& product);
/// How many products the bag has the materials for.
int GetMaxNumSmithTarget(Workshop workshop, const std::string& product);
bool CanCraft(Workshop workshop, const std::string& product, int count);

struct Crafted {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    /// Whether to warn that some of it may have gone to the mail.
    bool bag_full = false;
};

/// Pays, puts the products into the bag or the mail and saves, all at once: what follows on screen is only a show.
/// Short of materials, it says so and gives nothing.
std::optional<Crafted> Craft(Workshop workshop, const std::string& product, int count);

}  // namespace Smithing
