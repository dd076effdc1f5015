/*
 * Lists the run's passive items, dream items and blessings in one window with three tabs. The
 * three sources are first turned into PowerCards, so one ShowTab can draw them all.
 * OpenBlessInDungeon sizes the window, binds the tabs, fills the asked one and pops the window
 * open. A tap on a tab goes to OpenBlessCollectionWin alone, which reads its list afresh but
 * leaves the size as it is.
 */
#include "dungeon_view/panels/blessings/blessing_collection.h"

#include <algorithm>
#include <vector>

#include "core/red_dots.h"
#include "dungeon/blessings.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/panels/blessings/power_card.h"
#include "engine/base/strings.h"
#include "items/item_catalogue.h"
#include "shell/canvases.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr float kTabPitch = 282;
// The window is as tall as its longest tab, so that it keeps its size from tab to tab; but never so short that the
// sleeping cat of an empty tab does not fit, nor taller than the screen allows.
constexpr float kAroundList = 232 + 52 + 2 * 16;
constexpr float kCardPitch = 220 + 12;
constexpr float kShortest = 900;
constexpr float kTallest = 1400;

Node Window() { return FindWindow("BlessCollectionWin"); }

std::vector<PowerCard> PassiveItems() {
    std::vector<PowerCard> cards;
    for (const Ref<Item>& item : DungeonManager::GetPassiveItems())
        cards.push_back({"ItemIcon/Item_SP_13", ItemManager::GetName(item->id), ItemManager::GetEffect(item->id)});
    return cards;
}

std::vector<PowerCard> DreamItems() {
    std::vector<PowerCard> cards;
    for (const Ref<DreamItem>& item : DungeonManager::data().D_DreamItems) cards.push_back(PowerCard::Of(*item));
    return cards;
}

std::vector<PowerCard> Blessings() {
    std::vector<PowerCard> cards;
    for (const Ref<Bless>& bless : DungeonManager::data().D_BlessList)
        cards.push_back({"BlessIcon/" + bless->ID, BlessManager::GetName(bless->ID), BlessManager::GetDes(bless->ID)});
    return cards;
}

void ShowTab(int tab, const std::vector<PowerCard>& cards, const std::string& empty_key) {
    const Node window = Window().Show();
    SelectTab(window.Find("NavBar"), tab);
    // Position 0 belongs to the middle tab, so tabs 0, 1 and 2 put the focus at -282, 0 and 282.
    window.Find("NavBar/focus").SetAnchorX(static_cast<float>(tab - 1) * kTabPitch);
    window.Find("Info").SetActive(cards.empty()).SetTextKey(empty_key);
    PresentList(window.Find("ScrollView"), cards,
                [](const Node& row, const PowerCard& card) { card.ShowOn(row.Find("yellow")); });
}

void FitToLongestTab() {
    const auto longest = std::max({PassiveItems().size(), DreamItems().size(), Blessings().size()});
    // Three cards make 316 + 3 * 232 = 1012. Two make 780, which is raised to 900, and five make
    // 1476, which is cut to 1400.
    const float height = kAroundList + static_cast<float>(longest) * kCardPitch;
    Window().SetHeight(std::clamp(height, kShortest, kTallest));
}

}  // namespace

void OpenBlessInDungeon(const std::string& type) {
    RedDotManager::UpdateRedDot("Bless", false);
    FitToLongestTab();
    // The names serve both as the nodes under NavBar and as the types that OpenBlessCollectionWin
    // tells apart.
    for (const char* tab : {"Item", "DreamItem", "Bless"})
        Window().Find("NavBar").Find(tab).OnClick([tab] { OpenBlessCollectionWin(tab); });
    OpenBlessCollectionWin(type);
    PopOpen(Window());
}

void OpenBlessCollectionWin(const std::string& type) {
    // Compared as a whole, since "DreamItem" contains "Item" too. A type that matches none of the
    // three leaves the window as it is.
    if (type == "Item") {
        ShowTab(0, PassiveItems(), "info_59");
    } else if (Contains(type, "Dream")) {
        ShowTab(1, DreamItems(), "info_60");
    } else if (Contains(type, "Bless")) {
        ShowTab(2, Blessings(), "info_61");
    }
}

}  // namespace ViewDungeon
