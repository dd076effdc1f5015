/*
 * Runs the idle battle's page, which moves between two parents: HomeRoot while it fills the screen
 * and the bubble's frame while it is a miniature. OpenOffLinePanel enlarges it, fills the chest
 * and starts the battle; its back button calls ShrinkToMiniature, which moves the page without
 * stopping the battle. IdlePage looks under both parents, so the page must not be put anywhere
 * else. The battle ends when the node carrying DestroyController is destroyed.
 */
#include "economy/windows/idle_panel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/language.h"
#include "economy/idle/idle_battle.h"
#include "economy/idle_chest.h"
#include "economy/windows/idle_battleground.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "engine/layout/layouts.h"
#include "engine/scene/component.h"
#include "home/home_page.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using OfflineManager::ChestNumbers;
using OfflineManager::kChestCapacity;
using OfflineManager::kChestItems;

// The miniature's place, as the layout first has it. The frame shows the fighters and cuts off the rest.
constexpr Vec2 kMiniatureAnchor{0.5f, 0.08f};
constexpr Vec2 kMiniatureSize{1080, 1920};
constexpr Vec2 kMiniaturePosition{-2, 83};
constexpr float kMiniatureScale = 0.25f;

/// Ends the battle with the page that shows it.
class DestroyController : public ComponentOf<DestroyController> {
    void OnDestroy() override { OfflineManager::Stop(); }
};

Node Bubble() { return HomeRoot().Find("OfflineFrameTop"); }

Node AddItemEntry(const Node& list, const std::string& item, const std::string& text) {
    const Node entry = AddEntry(list).SetText(text);
    entry.Find("Image").SetSprite("ItemIcon/" + item);
    return entry;
}

void InitOfflineRewards(const Node& win) {
    const ChestNumbers rates = OfflineManager::Rates();
    const ChestNumbers amounts = GetNum(rates, kChestCapacity);
    const std::string unit = Language::Get("info_272") + (Language::IsEnglish() ? "s" : "");
    const Node speeds = ClearList(win.Find("Header/Speed"));
    const Node rewards = ClearList(win.Find("Status/Rewards"));
    for (std::size_t i = 0; i < kChestItems.size(); ++i) {
        const std::string item = kChestItems[i];
        const int capacity = kChestCapacity[i];
        AddItemEntry(speeds, item, Format("{0}/{1}", rates[i], unit));
        const Node reward = AddItemEntry(rewards, item, Format("{0}/{1}", amounts[i], capacity));
        // Divided as whole numbers, 30 of 120 would give 0; the cast makes it 0.25.
        SetBar(reward.Find("Bar"), static_cast<double>(amounts[i]) / capacity);
        reward.OnClick([item] { ViewManager::Pop_item_info(*MakeItem(item, 1)); });
    }

    const Node claim = win.Find("Status/Charge");
    // One item above 0 is enough to claim.
    ShowAvailable(claim, std::ranges::max(amounts) > 0);
    // Claims the amounts on show, not later ones. After a success the chest is read and drawn
    // again, which also replaces this handler with one that holds the new amounts.
    claim.OnClick([win, amounts] {
        if (OfflineManager::Claim(amounts)) InitOfflineRewards(win);
    });
}

void ShrinkToMiniature() {
    const Node page = IdlePage().SetParent(Bubble().Find("frame"), false).SetTakesTaps(false);
    page.SetAnchors(kMiniatureAnchor, kMiniatureAnchor).SetSizeDelta(kMiniatureSize);
    // 1080 by 1920 at a scale of 0.25 takes up 270 by 480 in the frame.
    page.SetScale(kMiniatureScale).SetAnchoredPosition(kMiniaturePosition);
    for (const char* part : {"Header", "Status"}) page.Find(part).Hide();
    HomeRoot().Find("BotLine/mission").Show();
    HomePage(true);
}

}  // namespace

void OpenOffLinePanel() {
    HomeRoot().Find("BotLine/mission").Hide();
    FindWindow("Header").Hide();

    const Node page = IdlePage().SetParent(HomeRoot(), false).SetTakesTaps(true);
    // Undoes the miniature's placing: anchors at opposite corners and no extra size make the page
    // fill HomeRoot.
    page.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({}).SetScale(1).SetAnchoredPosition({});
    page.Find("Asleep").Hide();
    for (const char* part : {"Header", "Status"}) page.Find(part).Show();
    page.Find("Header/Back").OnClick(ShrinkToMiniature);
    InitOfflineRewards(page);
    OfflineManager::InitOffLinePanel();
}

void ShowIdleMiniature(bool shown) {
    // An enlarged page is not under the bubble, so it stays as it is.
    for (const Node& part : Bubble().Children()) part.SetActive(shown);
}

Node IdlePage() {
    // The page is a direct child of HomeRoot just while enlarged, so a miss here means the
    // miniature.
    const Node enlarged = HomeRoot().TryFind("DungeonPage");
    return enlarged ? enlarged : Bubble().Find("frame/DungeonPage");
}

}  // namespace ViewHome

void WireIdleBattle() {
    Plug<IdleBattleView>(std::make_shared<IdleBattleground>());
    Layouts::RegisterComponent("destroy-controller",
                               [](const Node& node, Layouts::Attributes&) { node.Add<ViewHome::DestroyController>(); });
}
