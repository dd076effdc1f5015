/*
 * Runs the feeding panel, which has one slot for each kind of food. A tap on a held food plays the
 * animation under a touch mask; when the cat's part ends, the food is used, the red dot is checked
 * and the panel is drawn again from the inventory.
 */
#include <string>

#include "companions/windows/orvulan/parts.h"
#include "companions/windows/orvulan_window.h"
#include "core/red_dots.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "home/red_dot_checks.h"
#include "items/inventory.h"
#include "items/item_use.h"
#include "shell/effects/effects.h"
#include "shell/transitions.h"

namespace ViewHome {
namespace {

constexpr int kDelightFrames = 19;
constexpr int kFoodFrames = 13;
constexpr float kLackingOpacity = 0.35f;

Node Panel() { return OrvulanWindow().Find("FeedPanel"); }

/// `result` runs when the cat's part of it ends.
void CatFeedAnimation(const Node& cat, const Node& food, const std::string& id, const Action& result) {
    cat.Run(ViewManager::newSpritePlayer("Animation/CatLvUp/cat_bg/bg", kDelightFrames, cat, [cat, result] {
        cat.Hide();
        result();
    }));
    const Node morsel = food.Find("animation");
    // The part of the id behind the underscore picks the folder: "CatFood_2" plays from food_2.
    const std::string frames = Format("Animation/CatLvUp/food_{0}/food", CutAt(id, '_').after);
    morsel.Run(ViewManager::newSpritePlayer(frames, kFoodFrames, morsel));
}

void Feed(const Node& slot, const Ref<Item>& portion) {
    // The mask stays up until the callback, which keeps a second tap from starting another feeding
    // before this portion is used.
    ViewManager::ShowTouchMask();
    CatSays("cat_says_" + portion->id, "happy");
    CatFeedAnimation(ShownCatPage().Find("Charactor/bg"), slot, portion->id, [portion] {
        ViewManager::HideTouchMask();
        ItemManager::UseItemAtHome(*portion);
        Cat_check_reddot();
        Cat_ShowFeedCatFoodPanel();
    });
}

/// Answers whether any of that food is held.
bool PresentFood(int kind) {
    // Earlier handlers are dropped first, or a slot whose food has run out would still feed.
    const Node slot = Panel().Find(Format("food{0}", kind)).ClearClicks();
    const Ref<Item> stack = DataManager::GetItem(Format("CatFood_{0}", kind));
    slot.Find("num/Text").SetText("x" + NumberText(stack ? stack->num : 0));
    slot.Find("icon").SetOpacity(stack ? 1 : kLackingOpacity);
    if (stack) slot.OnClick([slot, stack] { Feed(slot, stack->Copy()); });
    return stack != nullptr;
}

}  // namespace

void Cat_ShowFeedCatFoodPanel() {
    // Has to be read before Show. The redraw after a feeding finds the panel open and so leaves
    // the cat's line about that food standing.
    const bool opening = !Panel().IsActive();
    Panel().Show();
    OrvulanWindow().Find("bg-human/buttons").Hide();
    PresentCatLevel();
    bool any_food = false;
    // The |= does not short-circuit, so the slots after the first held food are drawn as well.
    for (int kind = 0; kind < OrvulanManager::kFoodKinds; ++kind) any_food |= PresentFood(kind);
    if (!any_food) RedDotManager::UpdateRedDot("Cat_Feed", false);
    if (opening) any_food ? CatSays("cat_says_hungry") : CatSays("cat_says_no_food", "sad");
}

}  // namespace ViewHome
