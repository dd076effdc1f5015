/*
 * Trades materials for a random product. Forgestuff rolls a rarity from the tier's odds, checks
 * the cost and draws a product, and only then takes the materials, hands the product over and
 * saves. Its Result can go on to AddSecondProduct, which draws once more at the same rarity
 * without payment. Free materials follow a path of their own with a stored claim counter, while
 * the red dots compare the bag with the hints in the same tier tables.
 */
#include "items/forge.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "engine/base/random.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"
#include "items/item_draws.h"
#include "items/rarity_order.h"
#include "missions/game_events.h"

namespace Forge {
namespace {

// Each row of odds adds up to this, so a roll from 0 to 99 ends within the row.
constexpr int kRolls = 100;
constexpr int kItemsPerForging = 5;
constexpr char kFreeClaimsKey[] = "forgemat_claim_times";
constexpr int kFreeClaims = 31;
/// The last material is never free.
constexpr int kFreeKinds = 2;

/// Gems, and the mode's two materials.
struct Cost {
    int gems;
    int first;
    int second;
};

struct Tier {
    Cost cost;
    /// In percent, by rarity from 1.
    std::array<int, kMaxRarity> odds;
    /// What lights the red dot.
    Cost hint;
};

constexpr std::array<Tier, kTiers> kEquipTiers{{
    {{0, 16, 10}, {81, 19, 0, 0, 0}, {0, 8, 5}},
    {{0, 40, 25}, {61, 35, 4, 0, 0}, {0, 17, 10}},
    {{0, 80, 90}, {0, 70, 25, 5, 0}, {5, 65, 40}},
    {{10, 120, 160}, {0, 0, 86, 12, 2}, {10, 130, 80}},
}};
constexpr std::array<Tier, kTiers> kItemTiers{{
    {{0, 9, 18}, {81, 19, 0, 0, 0}, {0, 3, 6}},
    {{0, 21, 36}, {61, 30, 9, 0, 0}, {0, 7, 12}},
    {{0, 40, 60}, {0, 0, 76, 20, 4}, {5, 30, 45}},
    {{10, 80, 100}, {0, 0, 0, 91, 9}, {10, 55, 95}},
}};

const std::array<Tier, kTiers>& TiersOf(Mode mode) { return mode == Mode::Equip ? kEquipTiers : kItemTiers; }

std::vector<Item> Itemise(Mode mode, const Cost& cost) {
    // The modes share the middle material: equipment takes the first two, items the last two. Tier
    // 4 for items thus costs 10 gems, 80 of "Item_SP_16" and 100 of "Item_SP_17".
    const int first = mode == Mode::Equip ? 0 : 1;
    std::vector<Item> items;
    if (cost.gems > 0) items.push_back(ItemOf(kGemId, cost.gems));
    items.push_back(ItemOf(kMaterialIds[first], cost.first));
    items.push_back(ItemOf(kMaterialIds[first + 1], cost.second));
    return items;
}

bool Holds(const std::vector<Item>& items) { return std::ranges::all_of(items, DataManager::CheckIfItemEnough); }

// A lit dot does not mean that a tier is affordable: 8 and 5 light it for equipment at tier 1,
// where forging takes 16 and 10.
bool IsHinted(Mode mode) {
    return std::ranges::any_of(TiersOf(mode), [mode](const Tier& tier) { return Holds(Itemise(mode, tier.hint)); });
}

/// False when the catalogue has nothing of the result's rarity.
bool DrawProduct(Result& result) {
    if (result.mode == Mode::Equip) {
        const Ref<Equipment> piece = EquipManager::GetRandomEquipByClass(result.rarity);
        if (piece) result.equips.push_back(piece);
        return piece != nullptr;
    }
    const Ref<Item> item = ItemManager::GetRandomItemByClass(result.rarity);
    // The five form one entry, so OffersSecond still sees a single product.
    if (item) result.items.push_back(item->Copy(kItemsPerForging));
    return item != nullptr;
}

// Call it only after DrawProduct has succeeded, as it takes the last entry. `mailed` stays set
// once a product has gone by mail, even if the next one fits the bag.
void HandOverLatest(Result& result) {
    const bool fitted = result.mode == Mode::Equip ? DataManager::ClaimListOfThings({}, {result.equips.back()})
                                                   : DataManager::ClaimListOfThings({result.items.back()}, {});
    result.mailed |= !fitted;
    GameManager::SaveGame();
}

Ref<Result> Refuse(const char* reason_key) {
    ViewManager::PopUpMessage(Language::Get(reason_key));
    return nullptr;
}

}  // namespace

// at() throws for a tier outside 1 to 4.
std::vector<Item> CostOf(Mode mode, int tier) { return Itemise(mode, TiersOf(mode).at(tier - 1).cost); }

bool CanAfford(Mode mode, int tier) { return Holds(CostOf(mode, tier)); }

// Walks the shares, taking each one passed off the roll. For equipment at tier 3, a roll of 72
// passes 0 and 70, leaving 2, which is below 25: rarity 3. A share of 0 is never hit. A roll of
// 100 or more would run past the last rarity.
int RarityFor(Mode mode, int tier, int roll) {
    int rarity = 1;
    for (const int share : TiersOf(mode).at(tier - 1).odds) {
        if (roll < share) break;
        roll -= share;
        ++rarity;
    }
    return rarity;
}

void AddSecondProduct(Result& result) {
    // A successful draw makes two entries, which closes the offer. A failed one changes nothing
    // and leaves it open.
    if (!result.OffersSecond() || !DrawProduct(result)) return;
    HandOverLatest(result);
    if (result.mode == Mode::Equip) GameEvents::ForgedEquipDoubled(*result.equips.back());
}

std::vector<Ref<Item>> PossibleItems() {
    std::vector<Ref<Item>> items;
    for (int rarity = kMaxRarity; rarity >= 1; --rarity) {
        for (const std::string& id : ItemManager::ForgeableItems(rarity)) items.push_back(MakeItem(id, 1));
    }
    return items;
}

bool HasFreeMaterials() { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs(kFreeClaimsKey) < kFreeClaims; }

Ref<Item> ClaimFreeMaterials() {
    if (!HasFreeMaterials()) return nullptr;
    DataManager::Zr_SaveAndAddInt_InOtherKeyValueSavePairs(kFreeClaimsKey, 1);
    // Range leaves out its upper bound, hence the + 1 that lets the largest gift come up.
    const int count = Random::Range(kLeastFreeMaterials, kMostFreeMaterials + 1);
    const Ref<Item> gift = MakeItem(kMaterialIds[Random::Range(0, kFreeKinds)], count);
    DataManager::AddItem(*gift);
    return gift;
}

}  // namespace Forge

Ref<Forge::Result> GameManager::Forgestuff(Forge::Mode mode, int tier) {
    using namespace Forge;
    const auto result = New<Result>();
    result->mode = mode;
    result->rarity = RarityFor(mode, tier, Random::Range(0, kRolls));
    if (!CanAfford(mode, tier)) return Refuse("no_mat");
    // Both refusals must stay above the payment. The draw has touched only the result so far, so
    // dropping it costs the player nothing.
    if (!DrawProduct(*result)) return Refuse("forge_nothing");

    // Payment comes before the handover, whose save then records both together.
    for (const Item& material : CostOf(mode, tier)) DataManager::RemoveItem(material);
    if (TiersOf(mode).at(tier - 1).cost.gems > 0) ViewManager::UpdateTagUI(kGemTag);
    HandOverLatest(*result);
    if (mode == Mode::Equip) {
        GameEvents::EquipForged(*result->equips.back());
    } else {
        GameEvents::ItemForged();
    }
    return result;
}

// Both dots are set on each call, so a dot also goes out once the materials are spent.
bool ViewHome::Update_forge_reddot() {
    const bool equipment = Forge::IsHinted(Forge::Mode::Equip);
    RedDotManager::UpdateRedDot("forge_equip", equipment);
    RedDotManager::UpdateRedDot("forge_item", Forge::IsHinted(Forge::Mode::Item));
    return equipment;
}
