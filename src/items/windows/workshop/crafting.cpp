// Choosing how many to make, and the show that follows.
#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/time/sequence.h"
#include "engine/widgets/slider.h"
#include "home/results_panel.h"
#include "items/windows/workshop/panels.h"
#include "items/windows/workshop/recipe_cards.h"
#include "items/windows/workshop/smithing_window.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr double kWorkSeconds = 1.5;
// Longer than a product's whole flight of 1.5 + 0.1 seconds, so one is gone before the next is
// launched. Three products take 1.5 + 3 * 1.8 + 0.2 = 7.1 seconds in all.
constexpr double kSecondsPerProduct = 1.8;
constexpr double kSettleSeconds = 0.2;

// A product grows as it rises from the bench, and then shrinks away.
constexpr Vec2 kLaunchPoint{0, 240};
constexpr Vec2 kPeak{0, 520};
constexpr float kLaunchScale = 0.5f;
constexpr float kVanishScale = 0.1f;
constexpr float kGrowSeconds = 0.7f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kVanishSeconds = 0.1f;
constexpr float kItemLightTurnSeconds = 2;
constexpr float kEquipLightTurnSeconds = 1;

// The product that the panel was opened for, and the handle by which a tap stops the running show.
struct Crafting {
    std::string product;
    SequenceHandle animations;
};

Crafting& crafting() { return ScreenState<Crafting>(); }

Node Panel() { return SmithingWindow().Find("SmithingPanel"); }

Node Overlay() { return SmithingWindow().Find("Animation"); }

Slider& CountSlider() { return Panel().Find("NumInput/Slider").Get<Slider>(); }

// Works on a clone, so the "Target" template stays in place for the next product. The clone
// destroys itself when its flight ends.
void LaunchProduct(float light_turn_seconds) {
    const Node copy = Overlay().Find("Target").Clone().SetName("Product").Show();
    ViewManager::PresentSmithTargetHelper(crafting().product, copy.Find("ItemBlock"));
    copy.SetAnchoredPosition(kLaunchPoint).SetScale(kLaunchScale).TweenScale(1, kGrowSeconds);
    // The turning has no end of its own; it lasts as long as the copy does.
    copy.Find("Light").TweenRotation(360, light_turn_seconds).Ease(Ease::Linear).Loops(kForever, Loop::Incremental);
    copy.TweenAnchor(kPeak, kRiseSeconds).OnComplete([copy] {
        copy.TweenScale(kVanishScale, kVanishSeconds).OnComplete([copy] { copy.Destroy(); });
    });
}

void ShowStage(bool working) {
    Overlay().Find("0").SetActive(working).Find("Bench").SetSprite(WorkshopIconPath());
    Overlay().Find("1").SetActive(!working).Find("Bench").SetSprite(WorkshopIconPath());
}

void EndAnimation(const Smithing::Crafted& made) {
    Overlay().Hide();
    ShowResults(made.items, made.equips, made.bag_full, ReturnToDreamDetail);
}

void SkipAnimation(const Smithing::Crafted& made) {
    // Stopped first, or the sequence would run on to EndAnimation and show the results a second
    // time.
    crafting().animations.Stop();
    EndAnimation(made);
}

// Takes the products by value: a coroutine keeps its parameters in its own frame, while a
// reference could dangle once CraftChosen has returned.
Sequence SmithAnimation(Smithing::Crafted made) {
    Overlay().Show().OnClick([made] { SkipAnimation(made); });
    ShowStage(true);
    co_await Seconds(kWorkSeconds);
    ShowStage(false);
    // Items come first and then equipment, which only changes how fast the light turns. With 2
    // items and 1 piece, the pass with i = 2 uses the equipment's speed.
    for (size_t i = 0; i < made.items.size() + made.equips.size(); ++i) {
        LaunchProduct(i < made.items.size() ? kItemLightTurnSeconds : kEquipLightTurnSeconds);
        co_await Seconds(kSecondsPerProduct);
    }
    co_await Seconds(kSettleSeconds);
    EndAnimation(made);
}

// The products are made before the show starts, so skipping it changes nothing about them. If
// crafting fails, the panel stays open and nothing is played.
void CraftChosen(int count) {
    const std::optional<Smithing::Crafted> made = Smithing::Craft(CurrentWorkshop(), crafting().product, count);
    if (!made) return;
    Panel().Hide();
    crafting().animations = Overlay().Run(SmithAnimation(*made));
    // Lists the recipes again after the crafting, and keeps the scroll position.
    RefreshSmithingWindow(false);
}

void StepCount(float step) { CountSlider().SetValue(CountSlider().Value() + step); }

}  // namespace

void OpenSmithingPanel(const std::string& product) {
    crafting().product = product;
    const Node panel = PopOpen(Panel());
    panel.Find("Title/Title").SetText(WorkshopTitle());
    // At least 1, even when the materials do not cover one product: the slider then runs from 1 to
    // 1, and the button is shown as unavailable.
    const int most = std::clamp(Smithing::GetMaxNumSmithTarget(CurrentWorkshop(), product), 1, Smithing::kMaxBatch);
    CountSlider().SetValue(1, false);
    CountSlider().SetRange(1, static_cast<float>(most));
    panel.Find("NumInput/minusBtn").OnClick([] { StepCount(-1); });
    panel.Find("NumInput/plusBtn").OnClick([] { StepCount(1); });
    // Draws the first count directly, and binds the confirm button to it.
    InputSmithNum();
}

void InputSmithNum() {
    const int count = ToInt(CountSlider().Value());
    const std::string& product = crafting().product;
    Panel().Find("NumInput/Num").SetText(NumberText(count));
    ViewManager::PresentSmithing(product, Panel().Find("frame"), RecipeLook::Interactive, count);
    // The handler holds the count of this drawing, so it has to be bound again whenever the slider
    // moves.
    const Node button = Panel().Find("yesbtn").OnClick([count] { CraftChosen(count); });
    ShowAvailable(button, Smithing::CanCraft(CurrentWorkshop(), product, count));
}

}  // namespace ViewHome
