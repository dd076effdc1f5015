/*
 * Works out what a product costs in materials and crafts it. FindMaterial pairs a count with the
 * player's own stack, so the same Materials list serves to see what is affordable and, in Consume,
 * to take it straight from the bag. Craft ties this together: it checks, pays while making the
 * products, hands them over, rewards the smith and saves last, so that the save holds all of it.
 */
#include "items/smithing.h"

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "devtools/debug_flags.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_generation.h"
#include "items/bag_room.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "items/rarity_order.h"
#include "missions/game_events.h"

namespace Smithing {
namespace {

constexpr std::array<int, kMaxRarity> kCountByRarity{2, 3, 5, 10, 15};
/// A product is worth its rarity and this much more.
constexpr int kBaseExp = 3;

Ref<Item> GetASmithItem(Workshop workshop, const std::string& product, int count) {
    Consume(GetSmithMaterial(workshop, product), count);
    return MakeItem(product, count);
}

Ref<Equipment> GetASmithEquip(const std::string& product) {
    Consume(GetSmithMaterial(Workshop::Equipment, product));
    return EquipManager::GetAEquip(product);
}

void RewardSmith(Workshop workshop, const std::string& product, int count) {
    // Four products of rarity 3 give 4 * (3 + 3) = 24. Food earns none, as neither branch below
    // takes it.
    const int exp = count * (ProductRarity(workshop, product) + kBaseExp);
    if (workshop == Workshop::Items) DataManager::Add_Item_smith_exp(exp);
    if (workshop == Workshop::Equipment) {
        DataManager::Add_Equip_smith_exp(exp);
        GameEvents::EquipSmithed(count);
    }
}

}  // namespace

Material FindMaterial(const std::vector<Ref<Item>>& stacks, const std::string& id, int count) {
    const Ref<Item> stack = FindIn(stacks, [&id](const Item& held) { return Contains(held.id, id); });
    // An empty stack in place of a missing one lets callers read num without a null check.
    return {stack ? stack : MakeItem(id, 0), count};
}

// The scarcest material decides: 17 held at 5 each cover 3 times, 4 held at 2 each cover 2, so the
// answer is 2. With no positive count at all it is 0, not unlimited.
int TimesCovered(const Materials& materials) {
    std::vector<int> times;
    for (const auto& [stack, count] : materials) {
        if (count > 0) times.push_back(ToInt(stack->num) / count);
    }
    return times.empty() ? 0 : std::ranges::min(times);
}

void Consume(const Materials& materials, int times) {
    for (const auto& [stack, count] : materials) {
        stack->num -= times * count;
        if (stack->num <= 0) std::erase(DataManager::data().ItemInventory, stack);
    }
}

int ProductRarity(Workshop workshop, const std::string& product) {
    return workshop == Workshop::Equipment ? EquipManager::EquipDict()[product].rarity : ItemManager::GetClass(product);
}

// Rarity 3 reads index 2 and gives 5; a rarity outside 1 to 5 gives 1.
int GetSmithMaterialNum(int rarity) { return rarity >= 1 && rarity <= kMaxRarity ? kCountByRarity[rarity - 1] : 1; }

Materials GetSmithMaterial(Workshop workshop, const std::string& product) {
    const std::vector<Ref<Item>>& bag = DataManager::data().ItemInventory;
    Materials materials;
    if (workshop == Workshop::Food) {
        for (const auto& [id, count] : ItemManager::FoodSmithingDict()[product].ingredients)
            materials.push_back(FindMaterial(bag, id, count));
        return materials;
    }
    const int count = GetSmithMaterialNum(ProductRarity(workshop, product));
    for (const std::string& id : LevelledRecipes(workshop)[product].materials)
        materials.push_back(FindMaterial(bag, id, count));
    return materials;
}

// Food would get the equipment table here, so GetSmithMaterial deals with it before calling.
const Catalogue<SmithRecipe>& LevelledRecipes(Workshop workshop) {
    return workshop == Workshop::Items ? ItemManager::ItemSmithingDict() : EquipManager::EquipSmithingDict();
}

int GetMaxNumSmithTarget(Workshop workshop, const std::string& product) {
    return TimesCovered(GetSmithMaterial(workshop, product));
}

bool CanCraft(Workshop workshop, const std::string& product, int count) {
    return GameManager::debug().debug_cheat || GetMaxNumSmithTarget(workshop, product) >= count;
}

std::optional<Crafted> Craft(Workshop workshop, const std::string& product, int count) {
    if (!CanCraft(workshop, product, count)) {
        ViewManager::PopUpMessage(Language::Get("no_mat"));
        return std::nullopt;
    }
    Crafted made;
    if (workshop == Workshop::Equipment) {
        // Pieces are made and paid for one at a time, with the stacks looked up again for each,
        // while items come as one stack paid in one go.
        for (int i = 0; i < count; ++i) made.equips.push_back(GetASmithEquip(product));
    } else {
        made.items.push_back(GetASmithItem(workshop, product, count));
    }
    // Asked before the claim below adds to the bag. A batch of ten items counts as one entry here,
    // ten pieces as ten.
    made.bag_full = MayOverflowBag(made.items.size(), made.equips.size());
    DataManager::ClaimListOfThings(made.items, made.equips);
    RewardSmith(workshop, product, count);
    GameManager::SaveGame();
    return made;
}

}  // namespace Smithing
