/*
 * Loads the item tables and answers questions about an id from them. Init reads the tables into
 * one shared Tables state, with ReadItem and ReadScrollOffer turning rows into records, so it has
 * to run before the other functions can find anything. Plain properties come straight from the
 * item row, while names and texts are put together from the row and the language tables, with
 * extra fallbacks for English.
 */
#include "items/item_catalogue.h"

#include <array>

#include "core/language.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "items/rarity_order.h"

namespace {

/// What `Language::GetWord` answers for a key it lacks.
constexpr char kNoWord[] = "null";

/// These battle items last only for a run, whatever type the table gives them.
constexpr int kFirstRunOnlyItem = 23;
constexpr int kLastRunOnlyItem = 42;

constexpr std::array kGiftFavour{10, 20, 30, 50, 100};

enum class ItemCol { Name, Type, Rarity, EffectKey, Description, OnMap, InBattle, Targets, SellPrice };
enum class ScrollCol { Skill };
// The values are column positions; the jump to 2 passes over column 1, which is not read.
enum class ShopCol { Scroll, Price = 2, Audience, Weight };

struct Tables {
    Catalogue<ItemRow> items;
    Catalogue<SmithRecipe> recipes;
    Catalogue<FoodRecipe> dishes;
    Catalogue<std::string> scrolls;
    Catalogue<SkillShopRow> scroll_shop;
};

ItemRow ReadItem(const Row& row) {
    ItemRow item;
    item.name = row.Text(ItemCol::Name);
    item.type = static_cast<ItemType>(row.Int(ItemCol::Type));
    item.rarity = row.Int(ItemCol::Rarity);
    item.effect_key = row.Text(ItemCol::EffectKey);
    item.description = row.Text(ItemCol::Description);
    item.usable_on_map = row.Int(ItemCol::OnMap) == 1;
    item.usable_in_battle = row.Int(ItemCol::InBattle) == 1;
    // Targets are numbers split by '/', in the order of ItemTarget, so "0/2" gives Hero and
    // Monster. Reordering that enum would change what the table means.
    for (const std::string& target : row.List(ItemCol::Targets, '/')) {
        item.targets.push_back(static_cast<ItemTarget>(row.ToInt(target)));
    }
    item.sell_price = row.Double(ItemCol::SellPrice);
    return item;
}

/// The price is "id*count;id*count" and the audience "career@lowest/highest".
SkillShopRow ReadScrollOffer(const Row& row) {
    // Only the counts of the price are kept: "a*3;b*5" becomes the cost {3, 5}, and the ids before
    // the '*' are dropped.
    const auto [first, second] = CutAt(row.Text(ShopCol::Price), ';');
    // An audience of "2@5/10" gives career 2 and levels 5 to 10.
    const auto [career, levels] = CutAt(row.Text(ShopCol::Audience), '@');
    const auto [lowest, highest] = CutAt(levels, '/');
    return {
        .scroll = row.Text(ShopCol::Scroll),
        .cost = {row.ToInt(CutAt(first, '*').after), row.ToInt(CutAt(second, '*').after)},
        .career = row.ToInt(career),
        .min_level = row.ToInt(lowest),
        .max_level = row.ToInt(highest),
        .weight = row.Int(ShopCol::Weight),
    };
}

}  // namespace

namespace ItemManager {

void Init() {
    // Assigns all five tables together, so another call replaces the whole state.
    AppState<Tables>() = {
        .items = {"CSV/Item", ReadItem},
        .recipes = LoadSmithRecipes("CSV/ItemSmith"),
        .dishes = LoadFoodRecipes("CSV/FoodSmith"),
        .scrolls = {"CSV/ItemToSkill", [](const Row& row) { return row.Text(ScrollCol::Skill); }},
        .scroll_shop = {"CSV/SkillShop", ReadScrollOffer},
    };
}

const Catalogue<ItemRow>& ItemDict() { return AppState<Tables>().items; }
const Catalogue<SmithRecipe>& ItemSmithingDict() { return AppState<Tables>().recipes; }
const Catalogue<FoodRecipe>& FoodSmithingDict() { return AppState<Tables>().dishes; }
const Catalogue<std::string>& ScrollItemDict() { return AppState<Tables>().scrolls; }
const Catalogue<SkillShopRow>& SkillShopDict() { return AppState<Tables>().scroll_shop; }

ItemType GetType(const std::string& id) { return ItemDict()[id].type; }
int GetClass(const std::string& id) { return ItemDict()[id].rarity; }
bool Use_inDun(const std::string& id) { return ItemDict()[id].usable_on_map; }
bool Use_inBat(const std::string& id) { return ItemDict()[id].usable_in_battle; }
std::vector<ItemTarget> Get_target(const std::string& id) { return ItemDict()[id].targets; }
double GetSellPrice(const std::string& id) { return ItemDict()[id].sell_price; }
ScrollCost GetScrollCost(const std::string& shop_id) { return SkillShopDict()[shop_id].cost; }

std::string GetOriginalName(const std::string& id) {
    const ItemRow* row = ItemDict().Find(id);
    return row ? row->name : id;
}

std::string GetName(const std::string& id) {
    const ItemRow* row = ItemDict().Find(id);
    if (!row) return id;
    // Other languages show the table's name as it is, without a lookup.
    if (!Language::IsEnglish()) return row->name;
    const std::string name = Language::GetWord(id + "_0");
    return name != kNoWord ? name : Language::Get(row->name);
}

std::string GetEffect(const std::string& id) {
    const ItemRow* row = ItemDict().Find(id);
    if (!row) return "Null";
    const std::string shared = Language::GetWord(row->effect_key);
    // Outside English the shared text is returned as it comes. In English a missing one leads to
    // the id's own texts: "_1" first, then "_2" when "_1" holds "None".
    if (!Language::IsEnglish() || shared != kNoWord) return shared;
    const std::string own = Language::GetWord(id + "_1");
    return own == "None" ? Language::GetWord(id + "_2") : own;
}

std::string GetDes(const std::string& id) {
    const ItemRow* row = ItemDict().Find(id);
    // A '<' in the text is shown as a comma: "a<b" reads "a,b".
    return row ? ReplaceAll(RowText(row->description, id + "_2"), "<", ",") : "Null";
}

bool Is_temp_item(const Item& item) {
    if (item.type == ItemType::InBattle || item.type == ItemType::Scroll) return true;
    // Matched by id alone, with both ends included: Item_BA_23 and Item_BA_42 count, Item_BA_22
    // does not.
    for (int number = kFirstRunOnlyItem; number <= kLastRunOnlyItem; ++number) {
        if (item.id == "Item_BA_" + NumberText(number)) return true;
    }
    return false;
}

std::vector<Ref<Item>> Sort_by_class(const std::vector<Ref<Item>>& items, bool descending) {
    return GroupByRarity(items, &Item::I_class, descending);
}

// Index 3 gives 50; a negative index, or one from 5 on, gives 0.
int GetDollFavorItemEffect(int index) { return index >= 0 && index < std::ssize(kGiftFavour) ? kGiftFavour[index] : 0; }

}  // namespace ItemManager
