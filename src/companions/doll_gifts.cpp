/*
 * Picks gifts for a doll and turns them into favour. SelectOneMore and SelectEnough fill a
 * Selection, indexed by gift kind, without touching the inventory. Give is the step that spends,
 * so it counts the held items again before it removes them.
 */
#include "companions/doll_gifts.h"

#include <algorithm>
#include <cmath>

#include "companions/dolls.h"
#include "core/refusal.h"
#include "engine/base/numbers.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"

namespace DollGifts {

std::string ItemId(int kind) { return "DollFavor_" + std::to_string(kind); }

double Held(int kind) {
    const Ref<Item> stack = DataManager::GetItem(ItemId(kind));
    return stack ? stack->num : 0;
}

int FavourOf(const Selection& selection) {
    int favour = 0;
    for (int kind = 0; kind < kKinds; ++kind) favour += selection[kind] * ItemManager::GetDollFavorItemEffect(kind);
    return favour;
}

bool SelectOneMore(Selection& selection, int kind, const Doll& doll) {
    const bool filled = FavourOf(selection) >= DollManager::GetFavourNeed(doll);
    if (filled || Held(kind) < selection.at(kind) + 1) {
        ViewManager::PopUpMessageWithGap(Language::Get(filled ? "info_198" : "info_199"));
        return false;
    }
    ++selection.at(kind);
    return true;
}

Selection SelectEnough(const Doll& doll) {
    Selection selection{};
    int missing = DollManager::GetFavourNeed(doll);
    // Rounding up may overshoot: with 250 missing and an effect of 100, three gifts are taken if
    // held, and the remainder of -50 ends the loop.
    for (int kind = kKinds - 1; kind >= 0 && missing > 0; --kind) {
        const int effect = ItemManager::GetDollFavorItemEffect(kind);
        selection[kind] = ToInt(std::min(Held(kind), std::ceil(static_cast<double>(missing) / effect)));
        missing -= selection[kind] * effect;
    }
    return selection;
}

bool Give(const Selection& selection, Doll& doll) {
    const int favour = FavourOf(selection);
    if (favour == 0) return Refuse("info_200");
    // Every kind is checked before the first is removed, so a refusal leaves the inventory whole.
    for (int kind = 0; kind < kKinds; ++kind)
        if (Held(kind) < selection[kind]) return Refuse("info_199");
    for (int kind = 0; kind < kKinds; ++kind)
        if (selection[kind] > 0) DataManager::RemoveItem(ItemOf(ItemId(kind), selection[kind]));
    // Comes last because it also saves, by which time the gifts are gone from the inventory.
    DollManager::AddDollFavour(doll, favour);
    return true;
}

}  // namespace DollGifts
