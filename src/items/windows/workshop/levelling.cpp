// Raising a workshop's level, and the recipes that a level brings.
#include <algorithm>

#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "items/windows/workshop/panels.h"
#include "items/windows/workshop/recipe_cards.h"
#include "items/windows/workshop/smithing_window.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr float kExpSeconds = 1;

Node Panel() { return SmithingWindow().Find("LvlUpPanel"); }

bool MakesItems() { return CurrentWorkshop() == Workshop::Items; }

const char* PreviewMessageKey(bool is_preview) {
    if (MakesItems()) return is_preview ? "info_121" : "info_123";
    return is_preview ? "info_124" : "info_125";
}

void OpenSmithingLvlUpPreviewPanel(int level, bool is_preview) {
    // The level-up panel asks for the level after the current one, which at the top does not
    // exist. A message then takes the place of the panel.
    if (level > Smithing::ProgressOf(CurrentWorkshop()).top_level)
        return ViewManager::PopUpMessage(Language::Get("info_119"));
    const Node panel = PopOpen(SmithingWindow().Find("LvlUpPreviewPanel"));
    panel.Find("Title/Title").SetText(Language::Get(is_preview ? "info_120" : "info_122"));
    panel.Find("message").SetText(Language::Get(PreviewMessageKey(is_preview)));
    const std::vector<std::string> products = Smithing::RecipesOfLevel(CurrentWorkshop(), level);
    // A level may bring no recipes, and then the placeholder shows instead of rows.
    panel.Find("Empty").SetActive(products.empty());
    PresentList(panel.Find("ScrollView"), products, [](const Node& row, const std::string& product) {
        ViewManager::PresentSmithing(product, row, RecipeLook::Preview);
    });
    // As tall as its designs, or as the sleeping cat that says there are none, so that two are no tall empty well.
    constexpr float kAroundList = 206 + 220;
    constexpr float kEmpty = 1000;
    constexpr float kTallest = 1320;
    // Measured after the list is filled, because the height depends on its rows. With 426 around
    // the list, rows of 500 give 926, while rows of 1000 would give 1426 and are held to 1320.
    panel.SetHeight(products.empty() ? kEmpty
                                     : std::min(WholeListHeight(panel.Find("ScrollView")) + kAroundList, kTallest));
}

void LevelUp() {
    // The purchase is judged against the recipes as last listed. If it is refused, the panel stays
    // open and unchanged.
    if (!Smithing::BuyLevel(CurrentWorkshop(), workshopState().listed)) return;
    // Rebuilds the list for the new level. The items workshop starts again at the top, and the
    // equipment one stays where it was scrolled.
    RefreshSmithingWindow(MakesItems());
    Panel().Hide();
    // The progress is read again after the purchase, so this shows what the level just reached has
    // brought.
    OpenSmithingLvlUpPreviewPanel(Smithing::ProgressOf(CurrentWorkshop()).level, false);
}

void PresentLockedNote(const Smithing::RecipeList& listed) {
    const Node note = Panel().Find("tips").SetActive(listed.HasLocked());
    note.SetText(Format("{0}({1}/{2})", Language::Get("info_216"), listed.numOfAll(), listed.numOfunlock));
}

void PresentPrice(const Smithing::Progress& progress) {
    const Node slots = Panel().Find("frame/MaterialPanel");
    Smithing::Materials price = Smithing::GetSmithLvlUpMaterial(CurrentWorkshop());
    // At the top there is no further price. Blanking the entries, rather than dropping them, keeps
    // their number, so each slot is still drawn and shows as empty.
    if (progress.AtTop()) std::ranges::fill(price, Smithing::Material{});
    for (int i = 0; i < std::ssize(price); ++i) ViewManager::PresentSmithMaterialHelper(price[i], slots.Child(i));
}

}  // namespace

void OpenSmithingLvlUpPanel() {
    const Node panel = PopOpen(Panel());
    const Smithing::RecipeList& listed = workshopState().listed;
    const Smithing::Progress progress = Smithing::ProgressOf(CurrentWorkshop());
    // Not capped on purpose of the button below: at the top level, say 10, it asks for level 11
    // and gets the message.
    const int next = progress.level + 1;
    panel.Find("Title/Title").SetText(Language::Get(MakesItems() ? "info_112" : "info_117"));
    panel.Find("Emblem/Picture").SetSprite(WorkshopIconPath());
    panel.Find("lvl").SetText(Format("Lv.{0}", progress.level));
    ShowSmithExp(panel.Find("lvl/exp_bar"), progress, kExpSeconds);
    // The text is capped, so at a top level of 10 it is given 10 twice and names no level beyond.
    panel.Find("preview").SetText(
        Format(Language::Get("info_114"), progress.level, std::min(next, progress.top_level)));
    panel.Find("preview/previewBtn").OnClick([next] { OpenSmithingLvlUpPreviewPanel(next, true); });
    PresentLockedNote(listed);
    PresentPrice(progress);
    // WhyNoLevelUp gives a reason against; having none is what makes the button available.
    ShowAvailable(panel.Find("yesbtn").OnClick(LevelUp), !Smithing::WhyNoLevelUp(CurrentWorkshop(), listed));
}

}  // namespace ViewHome
