// Everything the game calls an item. An unknown id never fails: each question has a neutral answer for it.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/records/item.h"
#include "items/recipes.h"

/// Whom an item can be used on.
enum class ItemTarget { Hero, Doll, Monster, Battleground };

struct ItemRow {
    /// In Chinese; also the text key of the name when the id has none.
    std::string name;
    ItemType type{};
    int rarity = 0;
    std::string effect_key;
    std::string description;
    bool usable_on_map = false;
    bool usable_in_battle = false;
    std::vector<ItemTarget> targets;
    double sell_price = 0;
};

/// The two counts of a scroll's price.
struct ScrollCost {
    int x = 0;
    int y = 0;
};

/// One thing that a run's scroll shop may offer.
struct SkillShopRow {
    std::string scroll;
    ScrollCost cost;
    /// Offered to heroes of this career between these levels, both included.
    int career = 0;
    int min_level = 0;
    int max_level = 0;
    int weight = 0;
};

namespace ItemManager {

void Init();
const Catalogue<ItemRow>& ItemDict();
const Catalogue<SmithRecipe>& ItemSmithingDict();
const Catalogue<FoodRecipe>& FoodSmithingDict();
/// The name of the skill that each scroll teaches.
const Catalogue<std::string>& ScrollItemDict();
const Catalogue<SkillShopRow>& SkillShopDict();

ItemType GetType(const std::string& id);
/// The rarity, 1 to 5; 0 for an unknown id.
int GetClass(const std::string& id);
/// The Chinese name, whatever the language.
std::string GetOriginalName(const std::string& id);
std::string GetName(const std::string& id);
std::string GetEffect(const std::string& id);
std::string GetDes(const std::string& id);
bool Use_inDun(const std::string& id);
bool Use_inBat(const std::string& id);
std::vector<ItemTarget> Get_target(const std::string& id);
double GetSellPrice(const std::string& id);
ScrollCost GetScrollCost(const std::string& shop_id);

/// Whether the item lasts only for the run in which it is found.
bool Is_temp_item(const Item& item);
/// A stable order by rarity, highest first with `descending`. Items with no rarity from 1 to 5 are left out.
std::vector<Ref<Item>> Sort_by_class(const std::vector<Ref<Item>>& items, bool descending);
/// The favour that the gift "DollFavor_" + `index` gives.
int GetDollFavorItemEffect(int index);

}  // namespace ItemManager
