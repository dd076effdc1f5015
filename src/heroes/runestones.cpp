/*
 * Prices and applies runestones, and hands out random ones through paid packs and free claims. A
 * use goes through Refusal first and then Enhance, which checks nothing itself; HasFreeStone
 * guards ClaimFreeStone in the same way. Both ways of gaining stones share one random draw that
 * also puts the stone into the inventory.
 */
#include "heroes/runestones.h"

#include "core/key_value_store.h"
#include "core/player_data.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"

namespace Runestones {
namespace {

constexpr float kFeeStep = 1000;
constexpr int kFreeStones = 31;
constexpr char kClaimsKey[] = "rune_claim_times";

Ref<Item> GainRandomStone() {
    Ref<Item> stone = MakeItem(Random::Pick(kRunestones).item_id, 1);
    DataManager::AddItem(*stone);
    return stone;
}

}  // namespace

int Owned(const Runestone& stone) {
    const Ref<Item> stack = DataManager::GetItem(stone.item_id);
    return stack ? ToInt(stack->num) : 0;
}

// Grows with the square of the stones already used: the first is free, and after three the next
// costs 3 * 3 * 1000 = 9000.
float Fee(const Equipment& piece) { return piece.E_AddTimesCurrent * piece.E_AddTimesCurrent * kFeeStep; }

std::string_view Refusal(const Equipment& piece, const Runestone& stone) {
    const bool lacks_stone = Owned(stone) <= 0;
    // When both are lacking, only the first kind of stone is named before the coins.
    if (lacks_stone && stone.code == kRunestones.front().code) return "no_rune";
    if (DataManager::GetCoinNum() < Fee(piece)) return "no_coin";
    if (lacks_stone) return "no_rune";
    // Tested last, so a piece at its limit still reports missing coins or stones first.
    if (piece.E_AddTimesCurrent >= static_cast<float>(EquipManager::GetEquipMaxRuneStoneAddTimes(piece)))
        return "Max Rune Stone Enhance Times Reached. Please Upgrad/Star Promote Equipment.";
    return {};
}

void Enhance(Equipment& piece, const Runestone& stone) {
    // Paid before the counter goes up, because Fee reads that counter; the other way round would
    // charge for the following stone.
    DataManager::SpendCoin(Fee(piece));
    DataManager::RemoveItem(ItemOf(stone.item_id, 1));
    piece.*stone.amount += kGain;
    ++piece.E_AddTimesCurrent;
    DataManager::SaveData();
}

std::vector<Ref<Item>> BuyPack() {
    std::vector<Ref<Item>> pack;
    if (DataManager::GetGemNum() < kPackGems) return pack;
    DataManager::SpendGem(kPackGems);
    for (int left = Random::Range(kFewestInPack, kMostInPack + 1); left > 0; --left) {
        const Ref<Item> stone = GainRandomStone();
        // Repeated draws are merged for the caller: A, B, A comes back as two of A, then one of B.
        if (const Ref<Item> same = FindIn(pack, [&](const Item& stack) { return stack.id == stone->id; })) {
            ++same->num;
        } else {
            pack.push_back(stone);
        }
    }
    return pack;
}

// Counts 0 to 30 pass, which makes 31 claims in all.
bool HasFreeStone() { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs(kClaimsKey) < kFreeStones; }

Ref<Item> ClaimFreeStone() {
    DataManager::Zr_SaveAndAddInt_InOtherKeyValueSavePairs(kClaimsKey, 1);
    return GainRandomStone();
}

}  // namespace Runestones
