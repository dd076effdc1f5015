#include "dungeon_view/screen/rooms/loot_popup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/constant.h"
#include "dungeon/loot.h"
#include "dungeon/ports.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/state.h"
#include "engine/base/visual_chance.h"
#include "engine/time/sequence.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr int kMostIconsOfAStack = 3;
constexpr double kSecondsBetweenPieces = 0.2;

// A chest rattles, settles and opens.
constexpr Vec2 kRattleStrength = {10, 10};
constexpr int kRattleVibrato = 50;
constexpr float kRattleSeconds = 1;
constexpr float kSecondsBeforeSettling = 0.5f;
constexpr float kSettleSeconds = 0.1f;

/// A part of the page, by its lower left and upper right corners.
struct Area {
    Vec2 from;
    Vec2 to;

    Vec2 AnyPoint() const { return {VisualChance(from.x, to.x), VisualChance(from.y, to.y)}; }
};

// An icon grows as it jumps from the chest to the floor, bobs there, and shrinks as it flies off.
constexpr Area kSource = {{-49, -99}, {50, -50}};
constexpr Area kFloor = {{-200, -339}, {199, -300}};
constexpr float kFirstScale = 0.3f;
constexpr float kFullScale = 1.3f;
constexpr float kLastScale = 0.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kJumpHeight = 700;
constexpr float kJumpSeconds = 0.9f;
constexpr float kBobShare = 0.9f;
constexpr float kBobSeconds = 0.5f;
constexpr float kPunchSeconds = 0.2f;

/// How an icon leaves when the loot is collected. It aims at a node, whose place depends on the screen's shape.
struct Flight {
    const char* target;
    float seconds;
    Ease ease;
    /// How far the target springs out when the icon arrives.
    float punch;
};

constexpr Flight kCoinFlight = {"Header/Coins", 0.4f, Ease::InSine, 1.8f};
constexpr Flight kItemFlight = {"Status/Bag", 0.4f, Ease::OutBack, 1.5f};
constexpr Flight kEquipmentFlight = {"Status/Bag", 1, Ease::OutQuad, 0};

struct LootOnShow {
    /// One flight for each icon.
    std::vector<Action> collectAllItem;
};

std::vector<Action>& Flights() { return ScreenState<LootOnShow>().collectAllItem; }

Node LootLayer() { return FindOnPage("PopUpItem"); }

void Fly(const Node& icon, const Flight& flight) {
    const Node target = FindOnPage(flight.target);
    icon.KillTweens().TweenScale(kLastScale, flight.seconds);
    icon.TweenWorld(target.WorldPosition(), flight.seconds).Ease(flight.ease).OnComplete([icon, target, flight] {
        if (flight.punch > 0) target.CompleteTweens(Tweened::Scale).PunchScale(flight.punch, kPunchSeconds);
        icon.Destroy();
    });
}

/// A new icon that jumps out of the middle of the room, lands on the floor and bobs there.
Node ThrowIcon(const std::string& sprite, const Flight& flight) {
    const Node icon = AddEntry(LootLayer());
    icon.Find("Icon").SetSprite(sprite);
    icon.SetAnchoredPosition(kSource.AnyPoint()).SetScale(kFirstScale);
    icon.TweenScale(kFullScale, kGrowSeconds).Ease(Ease::OutQuint);
    const Vec2 landing = kFloor.AnyPoint();
    icon.JumpAnchor(landing, kJumpHeight, 1, kJumpSeconds).OnComplete([icon, landing] {
        icon.TweenAnchorY(landing.y * kBobShare, kBobSeconds).Yoyo();
    });
    Flights().push_back([icon, flight] { Fly(icon, flight); });
    return icon;
}

void ThrowStack(const Item& stack) {
    const Flight& flight = stack.id == kCoinId ? kCoinFlight : kItemFlight;
    for (int unit = 0; unit < kMostIconsOfAStack && unit < stack.num; ++unit) {
        ThrowIcon(ViewManager::ItemIconPath(stack), flight).SetSortingOrder(0);
    }
}

Sequence BurstOpen(Node chest) {
    ShowChestOpen(chest, false);
    chest.ShakeAnchor(kRattleStrength, kRattleSeconds, kRattleVibrato).Ease(Ease::InQuart);
    co_await Seconds(kSecondsBeforeSettling);
    chest.TweenAnchor(kChestPlace, kSettleSeconds);
    co_await Seconds(kSettleSeconds);
    ShowChestOpen(chest, true);
}

Sequence Scatter(RoomType source, Ref<DeliveryPackage> loot, Node chest) {
    if (chest) co_await BurstOpen(chest);
    ClearList(LootLayer());
    for (const Ref<Item>& stack : loot->items) ThrowStack(*stack);
    if (Flights().empty() && loot->equips.empty()) co_return;

    Port<RunPanelsView>().DropItemPanel(source, loot);
    for (const Ref<Equipment>& piece : loot->equips) {
        ThrowIcon("EquipIcon/" + piece->ID, kEquipmentFlight);
        co_await Seconds(kSecondsBetweenPieces);
        FindOnPage("MoveBtn").Show();
    }
}

/// Loot that is taken while it is still coming out throws no more icons, and opens no panel.
std::vector<Action> EndShow() {
    LootLayer().StopSequences();
    return std::exchange(Flights(), {});
}

}  // namespace

void ShowChestOpen(const Node& chest, bool open) {
    chest.Find("close").SetActive(!open);
    chest.Find("open").SetActive(open);
}

void PopUpItem(RoomType source, const Ref<DeliveryPackage>& loot, const Node& chest) {
    if (!loot) return;
    EndShow();
    GameManager::OfferLoot(loot);
    LootLayer().Run(Scatter(source, loot, chest));
}

void FlyLootIcons() {
    for (const Action& fly : EndShow()) fly();
}

void RemoveLootIcons() {
    EndShow();
    ClearList(LootLayer());
}

}  // namespace ViewDungeon
