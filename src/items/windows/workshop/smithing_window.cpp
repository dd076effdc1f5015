/*
 * Runs the workshop window for three workshops that share one layout: items, food and equipment.
 * The open workshop, its filter and the recipes last listed sit in the screen's state, which the
 * crafting and level panels read as well. OpenWorkshop sets the first two and then calls
 * RefreshSmithingWindow, which builds the list and draws the header and rows from it. Later
 * changes, such as leaving the filter panel, go through the same refresh, so the stored list and
 * the rows stay in step.
 */
#include "items/windows/workshop/smithing_window.h"

#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "home/home_page.h"
#include "items/inventory.h"
#include "items/windows/equip_lists.h"
#include "items/windows/workshop/panels.h"
#include "items/windows/workshop/recipe_cards.h"
#include "shell/canvases.h"
#include "shell/prices.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr float kExpSeconds = 0.5f;
/// The kitchen has no level, and its list moves up into that room.
constexpr float kKitchenListRise = 130;

// The text keys and the icon that set one workshop apart from another.
struct Look {
    const char* title_key;
    const char* icon;
    const char* make_key;
    const char* level_key;
};
/// By Workshop.
constexpr Look kLooks[] = {
    {"info_109", "Icon/道具合成", "info_130", "info_129"},
    {"info_110", "Icon/烹饪", "info_131", ""},
    {"info_111", "Icon/锻造", "smith_make", "info_133"},
};

// The enum's value is the index, so the rows of the table must keep the order of Workshop, and a
// new workshop needs a row of its own.
const Look& CurrentLook() { return kLooks[static_cast<int>(CurrentWorkshop())]; }

bool InKitchen() { return CurrentWorkshop() == Workshop::Food; }

void PresentHeader() {
    const Node header = SmithingWindow().Find("header");
    header.Find("Title/Title").SetText(WorkshopTitle());
    header.Find("Title/Image").SetSprite(WorkshopIconPath());
    SmithingWindow().Find("Bench").SetActive(!InKitchen()).SetSprite(WorkshopIconPath());
    const Node filter_button = header.Find("equip_filter").SetActive(!InKitchen());
    const Node level = header.Find("lvl").SetActive(!InKitchen());
    SmithingWindow().Find("KitchenHint").SetActive(InKitchen());
    // Set on each draw, so the list drops back to 0 when another workshop is opened after the
    // kitchen.
    SmithingWindow().Find("ScrollView/Viewport").SetAnchorY(InKitchen() ? kKitchenListRise : 0);
    // The rest concerns the filter and the level, which the kitchen does not show; its `level_key`
    // is therefore never read.
    if (InKitchen()) return;

    const Smithing::RecipeFilter& filter = workshopState().filter;
    ShowFilterInUse(filter_button, !filter.smith_type.empty() || !filter.smith_rare.empty());
    const Smithing::Progress progress = Smithing::ProgressOf(CurrentWorkshop());
    level.SetText(Format(Language::Get(CurrentLook().level_key), progress.level));
    ShowSmithExp(level.Find("exp_bar"), progress, kExpSeconds);
}

// The kitchen unlocks a dish with its recipe item, and the other workshops unlock a design with
// coins. The two lead to different panels.
void PresentUnlockButton(const Node& button, const Smithing::ListedRecipe& recipe) {
    button.Find("coin").SetActive(!InKitchen());
    if (InKitchen()) {
        button.OnClick([recipe] { OpenSmithRecipeUnlockPanel(recipe.product); });
        // Available once the bag covers the recipe item at least one time.
        ShowAvailable(button, Smithing::TimesCovered({Smithing::RecipeItemOf(recipe.product)}) > 0, "violet");
        return;
    }
    const Node price = button.Find("coin/Text (1)").SetText(NumberText(recipe.unlock_price));
    ShowAffordable(price, DataManager::GetCoinNum() >= recipe.unlock_price);
    // Stays available even when the coins fall short; only the price text tells of that, and the
    // tap still opens the unlock panel.
    ShowAvailable(button.OnClick([recipe] { OpenSmithUnlockPanel(recipe); }), true, "violet");
}

void PresentRow(const Node& row, const Smithing::ListedRecipe& recipe) {
    const std::string& product = recipe.product;
    ViewManager::PresentSmithing(product, row, RecipeLook::Listed);
    row.Child(0).OnClick([product] { OpenProductPage(product); });
    row.Find("MaterialPanel/unlock").SetActive(!recipe.unlocked);
    const Node make = row.Find("SmithBtn").SetActive(recipe.unlocked);
    const Node unlock = row.Find("UnlockBtn").SetActive(!recipe.unlocked);
    // A locked recipe gets its unlock button and nothing more, so the crafting button is bound for
    // unlocked ones only.
    if (!recipe.unlocked) return PresentUnlockButton(unlock, recipe);
    make.SetText(Language::Get(CurrentLook().make_key)).OnClick([product] { OpenSmithingPanel(product); });
    // Judged for a single product; the crafting panel judges again for the count chosen there.
    ShowAvailable(make, Smithing::CanCraft(CurrentWorkshop(), product, 1));
}

void OpenSmithFilterPanel() {
    const Node panel = SmithingWindow().Find("FilterPanel").Show();
    // The items workshop is filtered by rarity alone, so the type switches and their title are
    // hidden.
    const bool by_type = CurrentWorkshop() != Workshop::Items;
    panel.Find("TypeTitle").SetActive(by_type);
    BindFilterSwitches(panel.Find("type").SetActive(by_type), workshopState().filter.smith_type);
    BindFilterSwitches(panel.Find("rare"), workshopState().filter.smith_rare);
    panel.Find("clear").OnClick([] {
        // Assigns into the same filter object, so the lists that the switches refer to stay where
        // they are. Opening the panel again then draws the switches as off.
        workshopState().filter = {};
        OpenSmithFilterPanel();
    });
    // Toggling a switch does not touch the list; the new choice takes effect here, with the list
    // back at its top.
    panel.Find("BackBtn").OnClick([] { RefreshSmithingWindow(true); });
}

}  // namespace

WorkshopState& workshopState() { return ScreenState<WorkshopState>(); }

Node SmithingWindow() { return FindWindow("SmithingWindow"); }

std::string WorkshopTitle() { return Language::Get(CurrentLook().title_key); }

std::string WorkshopIconPath() { return CurrentLook().icon; }

void ShowSmithExp(const Node& bar, const Smithing::Progress& progress, float seconds) {
    // A fill still running from an earlier draw would go on moving the bar after the new value is
    // set.
    bar.Find("pro").KillTweens();
    // Returns before the division below, so `exp_needed` is not used at the top level.
    if (progress.AtTop()) return SetBar(bar.SetText(""), 1);
    bar.SetText(Format("{0:D}/{1:D}", progress.exp, progress.exp_needed));
    // Both numbers are made floats first, since a whole-number division would leave the bar empty:
    // 30 of 120 fills a quarter.
    TweenBar(bar, static_cast<float>(progress.exp) / static_cast<float>(progress.exp_needed), seconds);
}

void OpenWorkshop(Workshop workshop) {
    // The workshop and filter must be set before the refresh, which lists and draws by them. The
    // filter starts empty on each opening, as a choice made in one workshop may not suit another.
    workshopState().workshop = workshop;
    workshopState().filter = {};
    SmithingWindow().Show();
    FindWindow("Header").Hide();
    ShowHeaderShop(false);
    ViewManager::UpdateAllTagUI();
    RefreshSmithingWindow(true);
}

void OpenSmithingWindow(bool is_item, bool is_food) {
    // `is_item` wins if both flags are set, and with neither the equipment workshop opens.
    OpenWorkshop(is_item ? Workshop::Items : is_food ? Workshop::Food : Workshop::Equipment);
}

void RefreshSmithingWindow(bool init) {
    WorkshopState& state = workshopState();
    // Stored before anything is drawn, because the level panel later reads this same list from the
    // state.
    state.listed = Smithing::ListRecipes(state.workshop, state.filter);
    PresentHeader();
    SmithingWindow().Find("Empty").SetActive(state.listed.recipes.empty());
    // `init` decides the scroll position: the top for a new or newly filtered list, and the old
    // place after a change to the recipes already shown.
    PresentList(SmithingWindow().Find("ScrollView"), state.listed.recipes, PresentRow,
                init ? ListStart::Top : ListStart::WhereItWas);
}

}  // namespace ViewHome

void WireWorkshops() {
    Actions::Register("OpenSmithingWindow", ViewHome::OpenSmithingWindow);
    Actions::Register("OpenSmithFilterPanel", ViewHome::OpenSmithFilterPanel);
    Actions::Register("OpenSmithingLvlUpPanel", ViewHome::OpenSmithingLvlUpPanel);
    Actions::Register("InputSmithNum", ViewHome::InputSmithNum);
}
