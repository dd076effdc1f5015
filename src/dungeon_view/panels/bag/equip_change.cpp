/*
 * Compares the worn piece of a slot with a chosen one and lists the bag's pieces that fit.
 * Equip_change fills the list and the comparison; a tap on a cell renews just the comparison,
 * while wearing a piece runs Equip_change again, since the bag and the slot may have changed.
 */
#include "dungeon_view/panels/bag/equip_change.h"

#include <vector>

#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "heroes/equip_slots.h"
#include "items/windows/equip_lists.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

Node Page() { return FindWindow("ChangeEquip"); }

void Refresh_Equip_change(int slot, const Action& on_back, const Ref<Equipment>& toequip) {
    ShowComparison(Page(), DungeonManager::data().D_equipOnBody.at(slot), toequip);
    const auto wear = [slot, on_back](const Ref<Equipment>& piece) {
        GameManager::WearEquipInDungeon(piece, slot);
        Equip_change(slot, on_back);
    };
    // The worn piece's button passes null, and so asks for an empty slot.
    Page().Find("basicinfo/before/line/equipBtn").OnClick([wear] { wear(nullptr); });
    Page().Find("basicinfo/after/line/equipBtn").OnClick([wear, toequip] { wear(toequip); });
}

void ListCandidates(int slot, const Action& on_back, const Ref<Equipment>& toequip) {
    std::vector<Ref<Equipment>> candidates = DungeonManager::data().D_equips;
    // Works on a copy, so the run bag itself keeps its pieces.
    std::erase_if(candidates, [slot](const Ref<Equipment>& piece) { return piece->E_pos != PositionOfSlot(slot); });
    Page().Find("ScrollView/Hint").SetActive(candidates.empty());
    FillList(ListContent(Page()), candidates, [&](const Node& cell, const Ref<Equipment>& piece) {
        ViewManager::PresentItemHelper(piece, cell);
        cell.Find("Select").SetActive(piece == toequip);
        cell.OnClick([=] {
            // Marks the tapped cell and unmarks its siblings, so one choice shows at a time.
            for (const Node& other : cell.Parent().Children()) other.Find("Select").SetActive(other == cell);
            Refresh_Equip_change(slot, on_back, piece);
        });
    });
}

}  // namespace

void Equip_change(int slot, const Action& on_back, const Ref<Equipment>& toequip) {
    Page().Show().Find("BackBtn").OnClick([on_back] {
        // Closed before `on_back` runs, since that may open the hero status again.
        Page().Hide();
        Run(on_back);
    });
    ListCandidates(slot, on_back, toequip);
    Refresh_Equip_change(slot, on_back, toequip);
}

}  // namespace ViewDungeon
