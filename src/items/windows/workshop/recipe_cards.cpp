/*
 * Draws a recipe as a product and its materials, and opens the detail panels behind them. The open
 * workshop decides how a product's id is read: as a sample piece of equipment in the equipment
 * workshop, and as an item in the others. PresentSmithing fills a whole block through the two slot
 * helpers, which other panels can also use alone. Some details only lie over the current panel,
 * while those opened through ReopenWorkshopAfter lead back to a freshly opened workshop.
 */
#include "items/windows/workshop/recipe_cards.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"
#include "items/windows/workshop/panels.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

using ViewHome::CurrentWorkshop;
using ViewHome::SmithingWindow;

namespace {

constexpr int kMaterialSlots = 4;

bool MakesEquipment() { return CurrentWorkshop() == Workshop::Equipment; }

// Builds a piece to display for a product id, with its new mark cleared so that the slot does not
// flag it as a fresh find.
Ref<Equipment> SampleOf(const std::string& product) {
    const Ref<Equipment> sample = EquipManager::GetAEquipTemp(product);
    sample->newdot = false;
    return sample;
}

Node OpenSmithItemDetailPanel(const Item& item) {
    const Node panel = PopOpen(SmithingWindow().Find("ItemDetailPanel"));
    ViewManager::PresentItemDetail(item, panel.Find("Frame"));
    // Products are passed with a count of 0, which hides the number; held materials show theirs.
    panel.Find("Frame/ItemBlock/Num").SetActive(item.num > 0);
    // The panel is shared by two ways in. This drops the handler that ReopenWorkshopAfter may have
    // left from an earlier opening, and its callers add it again afterwards.
    panel.Find("BackBtn").ClearClicks();
    return panel;
}

/// Shows the ranges that a new piece is rolled in.
Node OpenSample(const char* panel_name, const std::string& product) {
    const Node panel = PopOpen(SmithingWindow().Find(panel_name));
    const Ref<Equipment> sample = SampleOf(product);
    ViewManager::PresentEquipDetail(sample, panel.Find("Frame"));
    ViewManager::Equip_data_status(sample, panel.Find("Frame/Status"), true);
    return panel;
}

void OpenSmithTargetPreviewPanel(const std::string& product) {
    if (MakesEquipment()) {
        OpenSample("SmithTargetPreviewPanel", product);
    } else {
        OpenSmithItemDetailPanel(ItemOf(product, 0));
    }
}

void ReopenWorkshopAfter(const Node& panel) {
    // Reads the workshop at the tap. OpenWorkshop also clears the filter and scrolls the list to
    // its top.
    panel.Find("BackBtn").OnClick([] { ViewHome::OpenWorkshop(CurrentWorkshop()); });
}

void OpenMaterialWindow(const Item& item) { ReopenWorkshopAfter(OpenSmithItemDetailPanel(item)); }

}  // namespace

namespace ViewManager {

void PresentSmithing(const std::string& product, const Node& block, RecipeLook look, int count) {
    const Node target = block.Show().Find("Target");
    PresentSmithTargetHelper(product, target);
    if (look == RecipeLook::Interactive) target.OnClick([product] { OpenSmithTargetPreviewPanel(product); });

    const Smithing::Materials materials = Smithing::GetSmithMaterial(CurrentWorkshop(), product);
    for (int i = 0; i < kMaterialSlots; ++i) {
        const Node slot = block.Find("MaterialPanel").Child(i).SetActive(i < std::ssize(materials));
        // Slots beyond the recipe's materials are hidden and skipped, which also keeps the index
        // below within the list.
        if (!slot.IsActive()) continue;
        const Ref<Item> stack = materials[i].stack;
        // Needs are given per product, so 3 of a material for a count of 5 asks for 15.
        PresentSmithMaterialHelper({stack, materials[i].count * count}, slot, look == RecipeLook::Preview);
        // Set after the helper has bound its own tap: from a recipe, a material's details lead
        // back to a reopened workshop. The stack must not be null here, as the tap reads it.
        slot.OnClick([stack] { OpenMaterialWindow(*stack); });
    }
}

void PresentSmithTargetHelper(const std::string& product, const Node& slot) {
    if (MakesEquipment()) {
        PresentItemHelper(SampleOf(product), slot);
    } else {
        PresentItemHelper(ItemOf(product, 0), slot);
    }
    slot.Find("Num").Hide();
    slot.Find("Lvl").Hide();
}

void PresentSmithMaterialHelper(const Smithing::Material& material, const Node& slot, bool is_preview) {
    const Ref<Item> stack = material.stack;
    PresentItemHelper(stack, slot);
    if (!stack) {
        // An empty slot also loses its tap and gets a plain background, so nothing remains of a
        // material drawn there before. The lines below read the stack and must not be reached.
        slot.ClearClicks().Find("Bgset").SetSprite("ItemRare/bg_6");
        return;
    }
    slot.OnClick([stack] { OpenSmithItemDetailPanel(*stack); }).Find("newdot").Hide();
    const Node label = slot.Find("Num/Text");
    label.SetText(is_preview ? NumberText(material.count) : Format("{0}/{1}", stack->num, material.count));
    // A preview never marks a material as short. Elsewhere, 3 held of 5 needed reads "3/5" and
    // counts as not affordable.
    ShowAffordable(label, is_preview || stack->num >= material.count);
}

}  // namespace ViewManager

void ViewHome::OpenProductPage(const std::string& product) {
    if (MakesEquipment()) {
        ReopenWorkshopAfter(OpenSample("EquipDetailPanel", product));
    } else {
        OpenMaterialWindow(ItemOf(product, 0));
    }
}
