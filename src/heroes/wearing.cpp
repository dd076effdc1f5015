#include "heroes/wearing.h"

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "heroes/equip_generation.h"
#include "heroes/equip_slots.h"
#include "heroes/power_index.h"

namespace GameManager {
namespace {

double AttributeTotal(Equipment& piece) {
    double total = 0;
    for (const Attr& line : EquipManager::GetAttrList(piece)) total += line.num;
    return total;
}

/// A tie keeps the worn piece, or the earlier one in the bag.
void WearBest(int slot) {
    const Ref<Equipment> worn = DataManager::CurHero().equipOnBody[slot];
    Ref<Equipment> best = worn;
    for (const Ref<Equipment>& piece : DataManager::data().equipInventory) {
        if (piece->E_pos != PositionOfSlot(slot)) continue;
        if (!best || AttributeTotal(*piece) > AttributeTotal(*best)) best = piece;
    }
    if (best != worn) WearEquip(best, slot);
}

}  // namespace

void WearEquip(const Ref<Equipment>& selectEquip, int replaceIndex) {
    const Ref<Equipment> piece = selectEquip;  // the argument may be an entry of the bag
    HeroData& hero = DataManager::CurHero();
    if (!IsSlotOpen(replaceIndex)) return ViewManager::PopUpMessage(Language::Get("no_dual"));
    if (piece && hero.Level < piece->E_level) return ViewManager::PopUpMessage(Language::Get("equip_lvl_exceed"));

    const double old_power = DataManager::Get_team_power();
    std::vector<Ref<Equipment>>& bag = DataManager::data().equipInventory;
    Ref<Equipment>& slot = hero.equipOnBody[replaceIndex];
    if (slot) bag.push_back(slot);
    slot = piece;
    std::erase(bag, piece);
    SaveGame();
    Update_teampower_change(old_power);
}

void AutoEquip() {
    WearBest(kWeaponSlot);
    for (int slot = kFirstArmourSlot; slot < kEquipSlots; ++slot) WearBest(slot);
    // Last, so that it chooses among the weapons that the main hand has left or given up.
    if (IsSlotOpen(kOffHandSlot)) WearBest(kOffHandSlot);
}

}  // namespace GameManager
