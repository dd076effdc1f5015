/*
 * Runs the tab that dissolves clips into essence or forges clips from it. The left side shows what
 * is given and the right side what is gained. One chosen clip in the screen state ties the steps
 * together: Cat_memory_panel clears it and lays out a mode, a chooser sets it, the slider changes
 * its count, and the confirm button acts on it. A successful exchange lays the panel out again,
 * which also refreshes the essence shown.
 */
#include "companions/windows/clip_exchange_page.h"

#include <optional>
#include <vector>

#include "companions/clip_exchange.h"
#include "core/notices.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/widgets/slider.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

struct Exchange {
    /// The clips to dissolve or to forge, once a kind is chosen.
    std::optional<Item> clip;
};

// Empty until a kind is chosen, so the confirm and slider handlers test it before use.
std::optional<Item>& clip() { return ScreenState<Exchange>().clip; }

Node Tab() { return FindWindow("ForgePanel/ClipTrans"); }
Node Left() { return Tab().Find("Blocks/left"); }
Node Right() { return Tab().Find("Blocks/right"); }

void ShowCounts(double given, double gained) {
    Left().Find("Num/Text").SetText(NumberText(given));
    Right().Find("Num/Text").SetText(NumberText(gained));
}

void ShowSlider(const char* name, float percent) {
    Tab().Find("Blocks").Find(name).Show().Find("Slider").Get<Slider>().SetValue(percent, false);
}

// The same slot opens a chooser in the other mode, so its old click handler has to go.
void PresentEssence(const Node& slot) {
    ViewManager::PresentGeneralItem("Item", 1, slot.ClearClicks());
    slot.Find("Num").Show().SetText("0");
    slot.Find("Icon").SetSprite("ItemIcon/Item_SP_61");
    slot.Find("Name").SetText(ItemManager::GetName(ClipExchange::kEssenceId));
}

void ChooseToDissolve(const Item& stack) {
    FindWindow("DunItemWindow").Hide();
    clip() = ItemOf(stack.id, 1);
    ViewManager::PresentItemHelper(*clip(), Left());
    // Puts the slider at one clip's share of the stack: 25 for a stack of 4.
    ShowSlider("adjust_l", static_cast<float>(100 / stack.num));
    ShowCounts(1, ClipExchange::EssenceFrom(*clip()));
}

void OpenChooser() {
    const Node window = PopOpen(FindWindow("DunItemWindow"));
    std::vector<Ref<Item>> stacks = ClipExchange::SurplusClips();
    window.Find("ItemDetailPanel").Hide();
    window.Find("InfoBtn").Hide();
    window.Find("Ribbon").SetTextKey("exchange_choose");
    // Both texts depend on whether there are real stacks, so they are set before PadShelf fills
    // the list up with empty cells.
    window.Find("Hint").SetActive(stacks.empty()).SetTextKey("exchange_none");
    window.Find("Lead").SetActive(!stacks.empty()).SetTextKey("exchange_pick");
    ViewManager::PadShelf(stacks);
    PresentList(window.Find("ScrollView"), stacks, [](const Node& cell, const Ref<Item>& stack) {
        ViewManager::PresentItemHelper(stack, cell);
        // The handler keeps its own reference because the list is gone by the time of a click.
        // Empty cells are null and cannot be clicked, which keeps the handler from dereferencing
        // null.
        cell.OnClick([stack] { ChooseToDissolve(*stack); }).SetInteractable(stack != nullptr);
    });
}

void ChooseToForge() {
    Tab().Find("HeroPanel").Hide();
    // The count starts at 0 to match the slider, while the numbers shown give the price of a
    // single clip until the slider moves.
    clip() = ItemOf(ClipExchange::kForgedClipId, 0);
    ViewManager::PresentItemHelper(*clip(), Right());
    ShowSlider("adjust_r", 0);
    ShowCounts(ClipExchange::EssenceToForge(1), 1);
}

void ConfirmDissolve() {
    // When Dissolve fails, the choice and the slider stay as they were.
    if (clip() && ClipExchange::Dissolve(*clip())) Cat_memory_panel("dismiss");
}

void ConfirmForge() {
    // Null covers both cases: nothing chosen, or a forging that did not happen.
    const Ref<Item> forged = clip() ? ClipExchange::Forge(clip()->num) : nullptr;
    if (!forged) return;
    ViewManager::Show_claim_item({forged}, {});
    Cat_memory_panel("forge");
}

void SelectMode(bool forging) {
    Tab().Find("NavBar/secbar/dismiss/select").SetActive(!forging);
    Tab().Find("NavBar/secbar/forge/select").SetActive(forging);
    Tab().Find("des").SetTextKey(forging ? "exchange_forge_help" : "exchange_dissolve_help");
}

void PresentDissolving() {
    SelectMode(false);
    ViewManager::PresentGeneralItem("Plus", 0, Left().OnClick(OpenChooser));
    PresentEssence(Right());
    Tab().Find("confirm").SetTextKey("info_181").OnClick(ConfirmDissolve);
}

void PresentForging() {
    SelectMode(true);
    PresentEssence(Left());
    // The right side is the chooser in this mode, since the clip is what is gained; the essence on
    // the left is fixed.
    ViewManager::PresentGeneralItem("Plus", 0, Right().OnClick([] { PopOpen(Tab().Find("HeroPanel")); }));
    Tab().Find("HeroPanel/cat").OnClick(ChooseToForge);
    Tab().Find("confirm").SetTextKey("info_182").OnClick(ConfirmForge);
}

}  // namespace

void Cat_memory_transfer() {
    Tab().Show().Find("HeroPanel").Hide();
    Cat_memory_panel("dismiss");
}

void Cat_memory_panel(const std::string& panel) {
    // Cleared on each change of mode, so that a clip picked for dissolving cannot be confirmed as
    // one to forge.
    clip().reset();
    Tab().Find("Blocks/adjust_l").Hide();
    Tab().Find("Blocks/adjust_r").Hide();
    Tab().Find("CurrentMat/Blocks/mat1/Num/Text").SetText(NumberText(ClipExchange::EssenceHeld()));
    // Any other name leaves the tab without a new layout, though the choice and the sliders are
    // already cleared.
    if (panel == "dismiss") PresentDissolving();
    if (panel == "forge") PresentForging();
}

void Cat_memory_dismiss_adjust(float value) {
    if (!clip()) return;
    // The slider's value is turned into a count, which is stored in the chosen clip so that
    // ConfirmDissolve uses exactly what is shown.
    clip()->num = ClipExchange::CountToDissolve(*clip(), value);
    ShowCounts(clip()->num, ClipExchange::EssenceFrom(*clip()));
}

void Cat_memory_forge_adjust(float value) {
    if (!clip()) return;
    clip()->num = ClipExchange::CountToForge(value);
    // The sides are reversed compared with dissolving: essence is given and clips are gained.
    ShowCounts(ClipExchange::EssenceToForge(clip()->num), clip()->num);
}

}  // namespace ViewHome
