/*
 * Lets the player spread the points of new levels over the attributes, on the second face of the
 * fight-won window. PopLvlUpWindow makes one AttributePoints that the buttons share through a Ref.
 * A change goes through LvlUpWindowControl, which alters the split and redraws the rows, until
 * Confirm closes the window and pops up the loot. The slide and the fade stay in place after that,
 * so ResetLvlUpWindow must run before the first face is shown again.
 */
#include "dungeon_view/screen/dialogs/level_up.h"

#include <functional>

#include "core/language.h"
#include "dungeon/attribute_points.h"
#include "dungeon/movement.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/page.h"
#include "dungeon_view/screen/rooms/loot_popup.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"
#include "shell/effects/effects.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr float kContentSlide = -600;
constexpr float kButtonsSlide = -1080;
constexpr float kSlideSeconds = 0.2f;
/// In world units, from the hero's portrait.
constexpr Vec2 kGlowOffset = {0, 1.5f};

Node Window() { return FindOnPage("BattleWinWindow"); }

Node RowOf(AttrType attribute) { return Window().Find("content/boost").Find(EnumName(attribute)); }

void Draw(const AttributePoints& points) {
    Window().Find("content/boost/points").SetText(Format(Language::Get("info_34"), points.open()));
    for (const AttrType attribute : kAttrTypes) {
        const Node row = RowOf(attribute);
        const double placed = points.placed(attribute);
        // The points placed so far are added on top of the hero's value: 12 with 3 placed reads
        // 15, beside "+3".
        row.Find("num").SetText(NumberText(DataManager::GetHeroAtt(attribute, true) + placed));
        row.Find("boostpoint").SetText("+" + NumberText(placed));
        row.Find("minus").SetInteractable(placed >= 1);
        // Points are fractional but move in whole steps, so a rest below 1 cannot be placed. With
        // 0.5 open, the plus buttons are locked and OK shows as available.
        row.Find("plus").SetInteractable(points.open() >= 1);
    }
    ShowAvailable(Window().Find("bot/okBtn"), points.open() < 1);
}

using Change = std::function<void(AttributePoints&)>;

void LvlUpWindowControl(AttributePoints& points, const Change& change) {
    change(points);
    // All the rows are drawn again, because one placed point changes the open count on which each
    // plus button and OK depend.
    Draw(points);
}

void BindChange(const Node& button, const Ref<AttributePoints>& points, const Change& change) {
    // The handler holds the Ref, which keeps the split alive after PopLvlUpWindow has returned.
    button.OnClick([points, change] { LvlUpWindowControl(*points, change); });
}

void Confirm(AttributePoints& points, const Ref<DeliveryPackage>& loot) {
    // If the split is not accepted, the window stays open and the loot is not yet handed over.
    if (!points.Confirm()) return;
    Window().Hide();
    ViewManager::PlayEffect("upgrade", FindOnPage("Status/Head").WorldPosition() + kGlowOffset);
    RefreshDungeonRoom();
    PopUpItem(RoomType::NoRoom, loot);
}

void Bind(const Ref<AttributePoints>& points, const Ref<DeliveryPackage>& loot) {
    Window().Find("bot/okBtn").OnClick([points, loot] { Confirm(*points, loot); });
    // A pointer to a member function fits Change, since std::function calls it on the
    // AttributePoints it is given.
    BindChange(Window().Find("bot/AutoBtn"), points, &AttributePoints::PlaceAutomatically);
    BindChange(Window().Find("bot/resetBtn"), points, &AttributePoints::Reset);
    for (const AttrType attribute : kAttrTypes) {
        BindChange(RowOf(attribute).Find("plus"), points, [attribute](auto& split) { split.Place(attribute, 1); });
        BindChange(RowOf(attribute).Find("minus"), points, [attribute](auto& split) { split.Place(attribute, -1); });
    }
}

}  // namespace

void PopLvlUpWindow(double points, int levels, const Ref<DeliveryPackage>& loot) {
    if (points < 1) {
        // With nothing to place the window has done its work, and the fight's loot is still due.
        Window().Hide();
        RefreshDungeonRoom();
        return PopUpItem(RoomType::NoRoom, loot);
    }
    // Moves are locked just on this path; with less than one point the function has already
    // returned.
    GameManager::canMove() = false;
    const auto split = New<AttributePoints>(points, levels);
    Bind(split, loot);
    Draw(*split);

    const Node content = Window().Find("content");
    const Node boost = content.Find("boost").Show();
    // The parts of the first face fade while `content` slides left. "boost" is a child of the same
    // node, so it is left out to remain visible.
    for (const Node& part : content.Children()) {
        if (part != boost) part.TweenOpacity(0, kSlideSeconds);
    }
    content.TweenAnchorX(kContentSlide, kSlideSeconds);
    Window().Find("bot").TweenAnchorX(kButtonsSlide, kSlideSeconds);
}

void ResetLvlUpWindow() {
    // Running tweens are killed first, or they would carry the halves aside again after the reset.
    for (const char* half : {"content", "bot"}) Window().Find(half).KillTweens().SetAnchoredPosition({0, 0});
    // The fade left these parts at opacity 0, where they would stay unseen even with `content`
    // back in place.
    for (const Node& part : Window().Find("content").Children()) part.KillTweens(Tweened::Opacity).SetOpacity(1);
    Window().Find("content/boost").Hide();
}

}  // namespace ViewDungeon
