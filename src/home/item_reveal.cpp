/*
 * Walks the player through a list of items and then pieces of equipment, one tap at a time. A
 * shared Reveal record holds both lists, the position and the closing action, and the button's
 * handler keeps it alive between taps. The first thing is shown at once, without a tap; the tap
 * after the last one hides the panel and runs the action.
 */
#include "home/item_reveal.h"

#include "shell/canvases.h"
#include "shell/item_slots.h"

namespace ViewHome {
namespace {

constexpr float kFlashSeconds = 0.2f;

struct Reveal {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    Action on_end;
    size_t shown = 0;
};

Node Panel() { return FindWindow("ItemOnebyOne"); }

/// The slot changes while the flash covers it.
template <class Thing>
void Show_one_helper(const Ref<Thing>& thing) {
    const Node light = Panel().Find("light").KillTweens().SetScale(0);
    light.TweenScale(1, kFlashSeconds).OnComplete([light, thing] {
        ViewManager::PresentItemHelper(thing, Panel().Find("ItemBlock"));
        light.TweenScale(0, kFlashSeconds);
    });
}

void ShowNext(Ref<Reveal> reveal) {
    const size_t next = reveal->shown++;
    const size_t item_count = reveal->items.size();
    // With 2 items and 1 piece, steps 0 and 1 show the items, step 2 shows equips[2 - 2], and step
    // 3 closes the panel.
    if (next < item_count) return Show_one_helper(reveal->items[next]);
    if (next < item_count + reveal->equips.size()) return Show_one_helper(reveal->equips[next - item_count]);
    Panel().Hide();
    if (reveal->on_end) reveal->on_end();
}

}  // namespace

void Show_Items_onebyone(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips,
                         const Action& action) {
    const auto reveal = New<Reveal>(Reveal{items, equips, action});
    ViewManager::PresentGeneralItem("Empty", 0, Panel().Show().Find("ItemBlock"));
    Panel().Find("OkBtn").OnClick([reveal] { ShowNext(reveal); });
    ShowNext(reveal);
}

}  // namespace ViewHome
