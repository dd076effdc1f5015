/*
 * Runs the quick item slots on the dungeon page, the window that picks what they hold, and the
 * panel of passive dishes. Taps on the page's slots either take an item in hand or open the
 * window. Choices in the window redraw only the window itself; the page's row catches up when the
 * back button calls SetupQuickUseItem, which also saves the run.
 */
#include "dungeon_view/battle/quick_items.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/quick_slots.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/battle/choice/card_faces.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/battle/choice/targets.h"
#include "dungeon_view/dungeon_screen.h"
#include "items/item_catalogue.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

using GameManager::battle;

constexpr Vec2 kPlaceInFight{199, 510};
constexpr Vec2 kPlaceOnMap{199, 350};
constexpr float kSlideSeconds = 0.3f;

// Null for an empty slot.
Ref<Item> StackInSlot(int slot) {
    // The list may be shorter than the row of slots, so an index past its end counts as empty too.
    const std::vector<Ref<Item>>& stacks = DungeonManager::data().D_quickUseItem;
    return slot < std::ssize(stacks) ? stacks[slot] : nullptr;
}

// The row needs at least QuickSlots::kCount children. An empty slot is drawn from a default Item.
void DrawSlots(const Node& row) {
    for (int slot = 0; slot < QuickSlots::kCount; ++slot) {
        const Ref<Item> stack = StackInSlot(slot);
        ViewManager::PresentItemHelper(stack ? *stack : Item(), row.Child(slot));
    }
}

// The order of the checks matters: during an automatic fight even an empty slot only answers with
// the message, and the window stays shut. Outside a fight an item needs the hero among its
// targets.
void TapSlot(const Ref<Item>& stack) {
    if (battle().fighting && GameManager::data().autoBattle) {
        return ViewManager::PopUpMessage(Language::Get("cant use in auto"));
    }
    if (!stack) return SelectQuickItem({});
    if (!battle().fighting && std::ranges::count(ItemManager::Get_target(stack->id), ItemTarget::Hero) == 0) {
        return ViewManager::PopUpMessage(Language::Get("cant use"));
    }
    Set_item_target(stack);
}

void RefreshSelectQuickItem() {
    // The window is as tall as its list, within the screen, and keeps room for the line of an empty one.
    constexpr float kAroundList = 310 + 190;
    // A list 100 high would give 600 and is raised to 760; one of 600 gives 1100; one of 1000 is
    // held at 1400.
    constexpr float kShortest = 760;
    constexpr float kTallest = 1400;

    const Node window = FindWindow("QuickItemWindow");
    const std::vector<Ref<Item>> candidates = QuickSlots::Candidates();
    DrawSlots(window.Find("selectedItems"));
    window.Find("Empty").SetActive(candidates.empty());
    FillList(ListContent(window), candidates, [](const Node& row, const Ref<Item>& stack) {
        ViewManager::PresentItemHelper(*stack, row.Find("ItemBlock"));
        row.Find("name").SetText(ItemManager::GetName(stack->id));
        row.Find("des").SetText(ItemManager::GetEffect(stack->id));
        row.Find("ItemBlock/Bgset").SetColor(QuickSlots::Holds(stack) ? kGreyedOut : kWhite);
        row.Find("Check/select").SetActive(QuickSlots::Holds(stack));
        // The handler outlives the local list of candidates, so it keeps its own reference to the
        // stack. The whole window is redrawn, as a toggle changes the slots on top as well as the
        // row's mark.
        row.OnClick([stack] {
            QuickSlots::Toggle(stack);
            RefreshSelectQuickItem();
        });
    });
    // Measured only after the list is filled, since its height depends on the rows.
    window.SetHeight(std::clamp(ListContent(window).Size().y + kAroundList, kShortest, kTallest));
}

}  // namespace

void SetupQuickUseItem(bool init) {
    // Walking on with an item in hand puts it away.
    if (!battle().fighting && SkillBar().IsActive()) ClearTargetButton();
    // Has to follow the check above, which reads whether the bar is still active.
    SkillBar().Hide();
    const Node slots = FindOnPage("quickUseItem").Show().KillTweens();
    const Vec2 place = battle().fighting ? kPlaceInFight : kPlaceOnMap;
    if (slots.AnchoredPosition() != place) slots.TweenAnchor(place, kSlideSeconds);

    // The slots are settled before the save and the drawing, so that both see the same contents.
    QuickSlots::DropUsedUp();
    if (init) QuickSlots::FillFromBag();
    DungeonManager::SaveData();

    DrawSlots(slots);
    for (int slot = 0; slot < QuickSlots::kCount; ++slot) {
        // Each handler holds the stack that is in the slot now, so this setup must run again
        // whenever the slots change.
        slots.Child(slot).OnClick([stack = StackInSlot(slot)] { TapSlot(stack); });
    }
}

// `on_close` may be empty. On going back, the page's row is refreshed first, so `on_close` already
// finds the new slots.
void SelectQuickItem(const Action& on_close) {
    const Node window = FindWindow("QuickItemWindow").Show();
    window.Find("BackBtn").OnClick([window, on_close] {
        SetupQuickUseItem(false);
        if (on_close) on_close();
        window.Hide();
    });
    RefreshSelectQuickItem();
}

// In the bag a tap opens the window whatever the slot holds, and closing the window calls
// `reopen_bag`.
void ShowQuickItemsInBag(const Node& row, const Action& reopen_bag) {
    DrawSlots(row);
    for (const Node& slot : row.Children()) slot.OnClick([reopen_bag] { SelectQuickItem(reopen_bag); });
}

void OpenItemBuffPanel() {
    // As tall as its dishes, up to what the screen holds; the list scrolls beyond that.
    constexpr float kAroundList = 164 + 190 + 2 * 16;
    constexpr float kDishPitch = 192 + 12;
    constexpr float kTallest = 1400;

    const std::vector<Ref<Item>> dishes = DungeonManager::GetPassiveItems();
    if (dishes.empty()) return;
    // The last dish has no gap of 12 below it. Three dishes give 386 + 3 * 204 - 12 = 986; six
    // would give 1598 and are held at 1400.
    const float height = kAroundList + static_cast<float>(dishes.size()) * kDishPitch - 12;
    FindOnPage("ItemBuffPanel").SetHeight(std::min(height, kTallest));
    for (const Ref<Item>& dish : dishes) dish->temp = true;
    PresentList(FindOnPage("ItemBuffPanel").Show().Find("ScrollView"), dishes,
                [](const Node& row, const Ref<Item>& dish) {
                    row.Find("yellow/Title").SetText(ItemManager::GetName(dish->id));
                    row.Find("yellow/des").SetText(ItemManager::GetEffect(dish->id));
                });
}

}  // namespace ViewDungeon
