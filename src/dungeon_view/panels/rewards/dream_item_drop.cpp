/*
 * Stages the arrival of a dream item and lists the ones held. The arrival is one sequence: the
 * page quakes, the item rises from smoke, and a panel then describes it. Moves are locked through
 * `GameManager::canMove` from its start until the player accepts the item on that panel. The drop
 * sets the red dot for dream items, and opening the list clears it.
 */
#include "dungeon_view/panels/rewards/dream_item_drop.h"

#include <algorithm>

#include "core/language.h"
#include "core/red_dots.h"
#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/panels/blessings/power_card.h"
#include "dungeon_view/screen/mini_map.h"
#include "dungeon_view/screen/page.h"
#include "engine/base/format.h"
#include "engine/time/sequence.h"
#include "shell/canvases.h"
#include "shell/widgets/frames.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr float kQuakeSeconds = 1;
constexpr Vec2 kQuakeStrength = {10, 10};
constexpr int kQuakeVibrato = 50;
constexpr float kShowSeconds = 2;
constexpr float kRise = 100;
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPanelStartX = -1024;
constexpr float kPanelSeconds = 0.5f;

Node Smoke() { return MainCanvas().Find("DItemAnim"); }

// The rising smoke plays once and is swapped for the lasting one in its own end callback, so the
// smoke has no gap.
void Billow(const Node& rising, const Node& lasting) {
    rising.Show().Get<SpritePlayer>().Play([rising, lasting] {
        rising.Hide();
        lasting.Show();
    });
}

void RiseFromSmoke(const std::string& icon) {
    const Node smoke = Smoke();
    smoke.Find("bg").Show();
    smoke.Find("smoke_mid").Show().Get<SpritePlayer>().Play();
    Billow(smoke.Find("smoke_up"), smoke.Find("smoke_loop1"));
    Billow(smoke.Find("smoke_bot"), smoke.Find("smoke_loop2"));

    // The same node serves every drop, so position and opacity go back to their start before the
    // tweens. The fade takes half as long as the rise, so the item is fully visible well before it
    // comes to rest.
    const Node item = smoke.Find("Item").Show().SetAnchoredPosition({0, 0}).SetOpacity(0);
    item.Find("icon").SetSprite(icon);
    item.TweenAnchorY(kRise, kRiseSeconds);
    item.TweenOpacity(1, kFadeSeconds);
}

void SinkCursedChest() {
    const Node chest = FindOnPage("Content").Show().Find("DevilBox").Show();
    // The idle loop is hidden first so that it does not stand over the frames that play backwards.
    // The chest itself may go only when these have ended, since they are its child.
    chest.Find("loop").Hide();
    const Node frames = chest.Find("show").Show();
    frames.Get<SpritePlayer>().PlayBackwards([chest, frames] {
        chest.Hide();
        frames.Hide();
    });
}

// Ends what `PlayDrop` began: it frees the moves and hides the smoke as a whole, including the two
// lasting clouds that stay behind the description.
void AcceptDreamItem() {
    GameManager::canMove() = true;
    FindOnPage("MoveBtn").Show();
    Smoke().Hide();
    SinkCursedChest();
}

void Describe(const PowerCard& item) {
    const Node panel = FindOnPage("DIDropPanel").Show();
    const Node frame = panel.Find("frame").SetAnchoredPosition({kPanelStartX, 0});
    frame.TweenAnchorX(0, kPanelSeconds);
    frame.Find("Item/name").SetText(item.title);
    frame.Find("Item/icon").SetSprite(item.icon);
    frame.Find("des").SetText(item.description);
    frame.Find("left").SetText(Format(Language::Get("dream_item_lasts"), item.floors_left.value_or(0)));
    panel.Find("yesbtn").OnClick(AcceptDreamItem);
}

// Takes the card by value because the sequence outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
Sequence PlayDrop(PowerCard item) {
    GameManager::canMove() = false;
    // The smoke catches taps during the show, about 3 seconds: 1 of quake and 2 of rising item.
    // After that it must let them through again, or the panel's button could not be pressed.
    const Node smoke = Smoke().Show().SetTakesTaps(true);
    // Hides whatever an earlier drop left showing, so that each part appears at its own moment.
    for (const Node& part : smoke.Children()) part.Hide();
    FindOnPage("Content").ShakeAnchor(kQuakeStrength, kQuakeSeconds, kQuakeVibrato).Ease(Ease::InQuart);
    co_await Seconds(kQuakeSeconds);

    RiseFromSmoke(item.icon);
    co_await Seconds(kShowSeconds);

    smoke.SetTakesTaps(false);
    smoke.Find("Item").Hide();
    smoke.Find("bg").Hide();
    Describe(item);
    CheckDreamItem();
    RedDotManager::UpdateRedDot("DreamItem", true);
}

}  // namespace

// `item` must not be null. Its texts are read here, before the sequence starts.
void DropDreamItem(const Ref<DreamItem>& item) { Smoke().Run(PlayDrop(PowerCard::Of(*item))); }

void ShowDreamItemDetail() {
    // The window is as tall as its cards, within the screen, or as tall as the sleeping cat of an empty list; above
    // and below the cards it keeps its ribbon and the line that says how to close it.
    constexpr float kAroundList = 100 + 120;
    constexpr float kShortest = 480;
    constexpr float kTallest = 1400;
    constexpr float kEmpty = 840;

    GameManager::canMove() = false;
    const auto& items = DungeonManager::data().D_DreamItems;
    const Node window = PopOpen(FindOnPage("DreamItemDetail"));
    window.Find("Info").SetActive(items.empty());
    RedDotManager::UpdateRedDot("DreamItem", false);
    FillList(ListContent(window), items,
             [](const Node& row, const Ref<DreamItem>& item) { PowerCard::Of(*item).ShowOn(row); });
    // The list must be filled first, since the height follows from its content. Cards 600 high
    // give 600 + 220 = 820; cards of 200 give 420, raised to 480; cards of 1300 give 1520, cut to
    // 1400.
    window.SetHeight(items.empty() ? kEmpty
                                   : std::clamp(ListContent(window).Size().y + kAroundList, kShortest, kTallest));
    window.OnClick([window] {
        window.Hide();
        RefreshDungeonRoom();
    });
}

}  // namespace ViewDungeon
