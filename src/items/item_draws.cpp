/*
 * Draws random items in two ways. Forge draws collect the catalogue ids that have the asked rarity
 * and pass IsForgeable, then pick one of them; clip draws pick a number by weight and append it to
 * a fixed prefix. Both end in MakeItem, which fills in type and rarity from the item table.
 */
#include "items/item_draws.h"

#include <algorithm>
#include <array>

#include "companions/dolls.h"
#include "core/weighted_pick.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "items/rarity_order.h"

namespace {

/// By hero class; class 5 has no hero.
constexpr std::array<float, 9> kHeroClipWeights{100, 20, 10, 1, 0.5f, 0, 5, 30, 50};
/// By rarity, from 1.
constexpr std::array<float, kMaxRarity> kDollClipWeights{100, 50, 10, 5, 1};

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> pieces) {
    return std::ranges::any_of(pieces, [text](std::string_view piece) { return Contains(text, piece); });
}

/// Recipes and manuals are told by their names; doll gifts, dungeon items and clips by their ids.
bool IsForgeable(const std::string& id, const ItemRow& row) {
    return row.type != ItemType::Special && !ContainsAny(row.name, {"菜谱", "秘籍"}) &&
           !ContainsAny(id, {"DollFavor", "_DU_", "Clip"});
}

// The position picked in `weights` becomes the number of the clip, so the order of the weights
// must follow the clip ids.
Ref<Item> DrawNumberedClip(const std::string& prefix, const std::vector<float>& weights) {
    return MakeItem(prefix + NumberText(ZrGameFormulas::RandomPickOneByWeights(weights)), 1);
}

}  // namespace

namespace ItemManager {

std::vector<std::string> ForgeableItems(int rarity) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : ItemDict()) {
        if (row.rarity == rarity && IsForgeable(id, row)) ids.push_back(id);
    }
    return ids;
}

Ref<Item> GetRandomItemByClass(int rarity) {
    const std::vector<std::string> ids = ForgeableItems(rarity);
    return ids.empty() ? nullptr : MakeItem(Random::Pick(ids), 1);
}

Ref<Item> Get_random_hero_clip() {
    return DrawNumberedClip("MemoryClip_", {kHeroClipWeights.begin(), kHeroClipWeights.end()});
}

Ref<Item> Get_random_doll_clip() {
    std::vector<float> weights;
    for (int number = 0; number < std::ssize(DollManager::dataDict()); ++number) {
        const int rarity = DollManager::Get_rare("Doll_" + NumberText(number));
        // A rarity out of range gets weight 0 instead of being skipped, so that each position
        // still equals the doll's number. A doll of rarity 3 gets 10.
        weights.push_back(rarity >= 1 && rarity <= kMaxRarity ? kDollClipWeights[rarity - 1] : 0);
    }
    return DrawNumberedClip("Clip_Doll_", weights);
}

}  // namespace ItemManager
