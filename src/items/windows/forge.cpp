/*
 * Draws the forge panel for one mode, equipment or items, and carries a forging from the button to
 * its results. ShowForge redraws everything from current holdings, so actions that change them
 * call it again instead of patching single nodes. A forging runs from the tier's button through
 * ForgeAndReveal, which redraws the panel and reveals the products, to ForgePanelPopup, which
 * lists them and may offer a second result. The mode is not stored: each handler captures it and
 * hands it on.
 */
#include "items/windows/forge.h"

#include <array>

#include "core/language.h"
#include "core/notices.h"
#include "core/progression.h"
#include "engine/base/format.h"
#include "engine/layout/actions.h"
#include "home/home_page.h"
#include "home/item_reveal.h"
#include "home/results_panel.h"
#include "items/forge.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/prices.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using Forge::Mode;

// Indexed by tier - 1, because tiers count from 1: tier 1 is "low_forge" and tier 4 "top_forge".
constexpr std::array<const char*, Forge::kTiers> kTierNames{"low_forge", "mid_forge", "high_forge", "top_forge"};

/// A row of tabs, and where its highlight lies in each mode.
struct TabBar {
    const char* name;
    float equip_x;
    float item_x;
};
constexpr TabBar kTwoTabs{"NavBar", -200, 200};
constexpr TabBar kWithClipExchange{"NavBar2", -294, 0};

Node Panel() { return FindWindow("ForgePanel"); }

void ShowForge(Mode mode);

// Lists the results, and calls itself again once a second product has been added, so that the
// longer list is shown. The result is shared by reference, which lets the addition reach the new
// popup. Whether to offer a second is asked anew on each pass, and that is what ends the chain.
void ForgePanelPopup(const Ref<Forge::Result>& result) {
    const Node panel = ShowResults(result->items, result->equips, false, [result] {
        ShowForge(result->mode);
        // Told only after the results are closed and the forge is drawn, so the notice comes up
        // last.
        if (result->mailed) ViewManager::PopUpInfo(Language::Get("bag_full"), Language::Get("send_express"));
    });
    if (!result->OffersSecond()) return;
    OfferSecondResult(panel, [result] {
        Forge::AddSecondProduct(*result);
        ForgePanelPopup(result);
    });
}

void ForgeAndReveal(Mode mode, int tier) {
    const Ref<Forge::Result> result = GameManager::Forgestuff(mode, tier);
    // No result means that nothing was forged: the panel stays as it is and no reveal starts.
    if (!result) return;
    // Drawn before the reveal, so the stock and prices behind it are read after the forging.
    ShowForge(mode);
    Show_Items_onebyone(result->items, result->equips, [result] { ForgePanelPopup(result); });
}

void PresentStock() {
    for (size_t i = 0; i < Forge::kMaterialIds.size(); ++i) {
        const Ref<Item> held = DataManager::GetItem(Forge::kMaterialIds[i]);
        // A material that the player does not hold has no record, so one with a count of 0 stands
        // in and the slot still shows its picture.
        const Item stock = ItemOf(Forge::kMaterialIds[i], held ? held->num : 0);
        const Node slot = Panel().Find(Format("CurrentMat/Blocks/mat{0}", i));
        ViewManager::PresentItemHelper(stock, slot.OnClick([stock] { ViewManager::Pop_item_info(stock); }));
    }
}

void PresentFreeClaim(Mode mode) {
    const Node button = Panel().Find("AdRandom").SetActive(Forge::HasFreeMaterials());
    button.Find("des").SetText(
        Format(Language::Get("GET {0}~{1} FOR FREE"), Forge::kLeastFreeMaterials, Forge::kMostFreeMaterials));
    button.OnClick([mode] {
        // Claimed before the redraw, so that the stock and the button show the state after the
        // claim. Without a gift the panel is still redrawn, but no claim window opens.
        const Ref<Item> gift = Forge::ClaimFreeMaterials();
        ShowForge(mode);
        if (gift) ViewManager::Show_claim_item({gift}, {});
    });
}

void PresentTier(Mode mode, int tier) {
    // The cards count from 0 and the tiers from 1, so tier 1 fills "forge0".
    const Node card = Panel().Find(Format("forge{0}", tier - 1));
    int index = 0;
    for (const Item& material : Forge::CostOf(mode, tier)) {
        const Node slot = card.Find(Format("mat{0}", index++));
        ViewManager::PresentItemHelper(material, slot.OnClick([material] { ViewManager::Pop_item_info(material); }));
        ShowAffordable(slot.Find("Num/Text"), DataManager::CheckIfItemEnough(material));
    }
    card.Find("plus").SetActive(mode == Mode::Item);
    const Node button = card.Find("forgeBtn").SetText(Language::Get(kTierNames[tier - 1]));
    ShowAvailable(button.OnClick([mode, tier] { ForgeAndReveal(mode, tier); }), Forge::CanAfford(mode, tier));
}

void PresentTabs(Mode mode) {
    const bool exchange = DataManager::CanOpenMemoryTrans();
    const TabBar& used = exchange ? kWithClipExchange : kTwoTabs;
    // The two bars are alternatives, so the one not in use is hidden in case an earlier draw had
    // shown it.
    Panel().Find((exchange ? kTwoTabs : kWithClipExchange).name).Hide();
    const Node bar = Panel().Find(used.name).Show();
    // A slide still under way would carry the highlight off again after it is placed, so it is
    // stopped first.
    bar.Find("focus").KillTweens().SetAnchorX(mode == Mode::Equip ? used.equip_x : used.item_x);
    bar.Find("ItemListBtn").SetActive(mode == Mode::Item);
}

void ShowForge(Mode mode) {
    ShowHeaderShop(false);
    Panel().Show().Find("ClipTrans").Hide();
    PresentStock();
    PresentFreeClaim(mode);
    for (int tier = 1; tier <= Forge::kTiers; ++tier) PresentTier(mode, tier);
    PresentTabs(mode);
    Update_forge_reddot();
}

void ShowForgeItemList() {
    const Node list = PopOpen(Panel().Find("ItemList")).Find("ScrollView");
    PresentList(list, Forge::PossibleItems(), [](const Node& cell, const Ref<Item>& item) {
        ViewManager::PresentItemHelper(item, cell.OnClick([item] { ViewManager::Pop_item_info(*item); }));
        cell.Find("Num").Hide();
    });
}

}  // namespace

void OpenForgePanel(const std::string& tag) {
    // Opens only when LockedFunction returns true. A tag other than "Item" gives the equipment
    // mode.
    if (LockedFunction(Forge::kCatLevel)) ShowForge(tag == "Item" ? Mode::Item : Mode::Equip);
}

}  // namespace ViewHome

void WireForge() {
    Actions::Register("OpenForgePanel", ViewHome::OpenForgePanel);
    Actions::Register("ShowForgeItemList", ViewHome::ShowForgeItemList);
}
