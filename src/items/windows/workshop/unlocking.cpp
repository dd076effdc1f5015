// The panel that offers a locked recipe.
#include "core/language.h"
#include "core/records/item.h"
#include "engine/base/format.h"
#include "items/item_catalogue.h"
#include "items/windows/workshop/panels.h"
#include "items/windows/workshop/recipe_cards.h"
#include "items/windows/workshop/smithing_window.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

Node Panel() { return SmithingWindow().Find("recipeUnlockPanel"); }

/// The panel shows either its offer or the dish that has just been learned.
void ShowOffer(bool offer) {
    for (const char* part : {"text", "yesbtn", "nobtn"}) Panel().Find(part).SetActive(offer);
    for (const char* part : {"preview", "Learned", "OkBtn"}) Panel().Find(part).SetActive(!offer);
}

// Sets the panel back to its offer first, because a dish learned earlier leaves it on the preview
// and OkBtn. The price stands between two texts: a payment named "Coin" with a count of 50 reads
// "[Coin]*50,".
void Offer(const std::string& payment, int count, const Action& on_yes) {
    ShowOffer(true);
    const Node panel = PopOpen(Panel());
    panel.Find("text").SetText(Language::Get("info_126") + Format("[{0:s}]*{1:d},", payment, count) +
                               Language::Get("info_127"));
    panel.Find("yesbtn").OnClick(on_yes);
}

}  // namespace

void OpenSmithUnlockPanel(const Smithing::ListedRecipe& recipe) {
    Offer(Language::Get(kCoinId), recipe.unlock_price, [recipe] {
        // The recipe is captured by value, since the click comes after this function has returned.
        // If the unlock is refused, the panel stays open with its offer.
        if (!Smithing::UnlockForCoins(recipe)) return;
        RefreshSmithingWindow(true);
        Panel().Hide();
    });
    // Both kinds of offer share one panel: this one hides the material part and fills the product
    // part, and the dish offer does the reverse.
    Panel().Find("text/material").Hide();
    ViewManager::PresentSmithTargetHelper(recipe.product, Panel().Find("text/product"));
}

void OpenSmithRecipeUnlockPanel(const std::string& dish) {
    const Smithing::Material payment = Smithing::RecipeItemOf(dish);
    Offer(ItemManager::GetName(payment.stack->id), payment.count, [dish] {
        if (!Smithing::UnlockDish(dish)) return;
        // A learned dish keeps the panel open and swaps the offer for the preview, whereas a coin
        // unlock closes it.
        ShowOffer(false);
        ViewManager::PresentSmithing(dish, Panel().Find("preview"), RecipeLook::Preview);
        RefreshSmithingWindow(true);
    });
    Panel().Find("text/product").Hide();
    ViewManager::PresentSmithMaterialHelper(payment, Panel().Find("text/material"));
}

}  // namespace ViewHome
