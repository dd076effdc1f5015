/*
 * Draws the supply slots on a dream's page and runs the window that fills them.
 * Refresh_supply_item gives each position to PresentSlot, whose tap handler opens the details of a
 * filled slot, the window for an empty one, or a toast for a locked one. In the window, a tap on a
 * stack leads to AskForCount, whose button hands the chosen amount and the position to
 * GameManager, then redraws the slots. The position travels from step to step inside the handlers.
 * These hold what a slot contained when it was drawn, so a change to the supplies must be followed
 * by a refresh.
 */
#include "home/dreams/supply_slots.h"

#include <vector>

#include "companions/companion_gates.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/preparation/supplies.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/widgets/slider.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr Color kBroughtTint = {0.5f, 0.5f, 0.5f, 1};

Node BringWindow() { return FindWindow("DunItemWindow"); }

void ShowSupply(const Ref<Item>& item, int pos) {
    const Node panel = PopOpen(DreamMapWindow().Find("ItemDetailPanel"));
    item->newdot = false;
    ViewManager::PresentItemDetail(*item, panel.Find("Frame"));
    // The "sell" button serves here to take the supply back. The redraw comes after the removal,
    // since PresentSlot reads the list anew.
    panel.Find("Frame/sell").OnClick([panel, pos] {
        GameManager::TakeBackSupply(pos);
        panel.Hide();
        Refresh_supply_item();
    });
}

void PresentSlot(const Node& slot, int pos) {
    // With two started slots, positions 0 and 1 are open and 2 is locked.
    const bool open = pos < DataManager::GetStartedItemNum();
    // The list is read only for an open position. A null entry there means an open slot that is
    // still empty.
    const Ref<Item> item = open ? GameManager::data().supplyItemList.at(pos) : nullptr;
    slot.Find("lock").SetActive(!open);
    slot.Find("plus").SetActive(open && !item);
    slot.Find("reddot").SetActive(open && !item && GameManager::HasSupplies());
    slot.Find("icon").SetActive(item != nullptr);
    slot.Find("Num").SetActive(item != nullptr);
    if (item) {
        slot.Find("icon").SetSprite(ViewManager::ItemIconPath(*item));
        slot.Find("Num").SetText(NumberText(item->num));
    }
    slot.OnClick([open, item, pos] {
        if (item) return ShowSupply(item, pos);
        if (open) return BringItemWindow(pos);
        // LockedFunction is called for its toast, which names the cat level needed; its result is
        // ignored.
        LockedFunction(GameManager::SupplySlotLevel(pos));
    });
}

/// Sets the count to 1, and lets the slider and its buttons raise it to `most`.
void ResetCount(const Node& input, int most) {
    const Node track = input.Find("Slider");
    Slider& slider = track.Get<Slider>();
    // The node is reused at each opening. Clearing first keeps the last opening's handler from
    // running beside the new one, and lets the range and value be reset before any handler
    // listens. That is why the text is set by hand below.
    slider.on_change.Clear();
    slider.SetRange(1, static_cast<float>(most));
    slider.SetValue(1);
    input.Find("Num").SetText("1");
    slider.on_change.Add([input](float count) {
        // Reaching the carry number only brings up the message; the count is not lowered here.
        if (ToInt(count) >= DataManager::GetCarryItemNumber()) ViewManager::PopUpMessage(Language::Get("info_287"));
        input.Find("Num").SetText(NumberText(count));
    });
    // The buttons move the slider alone, and the number beside it follows through the slider's
    // handler.
    const auto step = [track](float by) { track.Get<Slider>().SetValue(track.Get<Slider>().Value() + by); };
    input.Find("plusBtn").OnClick([step] { step(1); });
    input.Find("minusBtn").OnClick([step] { step(-1); });
}

void AskForCount(const Item& stack, int pos) {
    const Node panel = PopOpen(BringWindow().Find("ItemDetailPanel"));
    ViewManager::PresentItemDetail(stack, panel.Find("Frame"));
    ResetCount(panel.Find("NumInput"), GameManager::MostToBring(stack));
    // `stack` is a reference that the handler may outlive, so only its id is kept. The count is
    // read from the slider at the tap, not when the panel opens.
    panel.Find("Frame/use").OnClick([panel, id = stack.id, pos] {
        GameManager::ToggleItemBring(ItemOf(id, panel.Find("NumInput/Slider").Get<Slider>().Value()), pos);
        BringWindow().Hide();
        Refresh_supply_item();
    });
}

// The list recycles its cells, so an empty slot at the foot of the shelf may be one that held a stack, or will.
void PresentCell(const Node& cell, const Ref<Item>& stack, int pos) {
    const bool brought = stack && GameManager::IsItemBrought(stack->id);
    ViewManager::PresentItemHelper(stack, cell.SetInteractable(stack != nullptr));
    // The colour is set in both cases, because a recycled cell may still be grey from a stack that
    // was brought.
    for (const char* part : {"Bgset", "Icon"}) cell.Find(part).SetColor(brought ? kBroughtTint : kWhite);
    if (!stack) {
        // Without this, an empty cell would still answer taps for the stack it held before.
        cell.ClearClicks();
        return;
    }
    cell.OnClick([stack, pos, brought] {
        brought ? ViewManager::PopUpMessage(Language::Get("info_175")) : AskForCount(*stack, pos);
    });
}

}  // namespace

void Refresh_supply_item() {
    const Node slots = DreamMapWindow().Find("DreamDetail/Supply");
    for (int pos = 0; pos < GameManager::kSupplySlots; ++pos) PresentSlot(slots.Child(pos), pos);
}

void BringItemWindow(int pos) {
    const Node window = PopOpen(BringWindow());
    // Confirming a count hides the window but not the panel inside it, so the panel could still be
    // open from the last time.
    window.Find("ItemDetailPanel").Hide();
    window.Find("InfoBtn").Show();
    window.Find("Ribbon").SetTextKey("supply_title");
    window.Find("InfoPanel/frame/des")
        .SetText(Language::Get("info_174_0") + "\n\n" + Language::Get("info_174_1") + "\n\n" +
                 Language::Get("info_174_2"));
    // Both texts must be chosen before PadShelf adds its empty cells, for after that the list may
    // no longer be empty even with nothing to bring.
    std::vector<Ref<Item>> stacks = GameManager::GetBringableItems();
    window.Find("Hint").SetActive(stacks.empty()).SetTextKey("supply_none");
    window.Find("Lead").SetActive(!stacks.empty()).SetTextKey("supply_pick");
    ViewManager::PadShelf(stacks);
    PresentList(window.Find("ScrollView"), stacks,
                [pos](const Node& cell, const Ref<Item>& stack) { PresentCell(cell, stack, pos); });
}

}  // namespace ViewHome
