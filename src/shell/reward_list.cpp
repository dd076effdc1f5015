/*
 * Appends one tappable cell for each reward and fits the scroll view around them; nothing is
 * cleared here, so a caller that reuses a list must empty it first.
 */
#include "shell/reward_list.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

void AddRewards(const Node& content, const std::vector<Ref<Item>>& items) {
    for (const Ref<Item>& item : items)
        ViewManager::PresentItemHelper(item, AddEntry(content).OnClick([item] { ViewManager::Pop_item_info(*item); }));
}

void AddRewards(const Node& content, const std::vector<Ref<Equipment>>& equips) {
    for (const Ref<Equipment>& equip : equips)
        ViewManager::PresentItemHelper(equip,
                                       AddEntry(content).OnClick([equip] { ViewManager::Pop_equip_info(equip); }));
}

void FitListHeight(const Node& view, float tallest) {
    // Rows 500 high with a limit of 860 give a view of 500.
    view.SetHeight(std::min(WholeListHeight(view), tallest)).Get<ScrollView>().ScrollToTop();
}
