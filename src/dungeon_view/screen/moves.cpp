/*
 * Turns swipes into steps and animates the view once the player's position has changed. Two room
 * layers, "front" and "back", lie in one background: each move brings the view to rest, draws the
 * old room on one layer and the new one on the other, and sets them moving. The content is a
 * separate node, so a copy of the old content travels with the old layer. `canOpenContent`, shared
 * with the rest of the screen, tells whether a touch may open what is in the room.
 */
#include "dungeon_view/screen/moves.h"

#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/room_view.h"
#include "engine/input/pointer.h"
#include "shell/widgets/swipes.h"

namespace ViewDungeon {
namespace {

// The values index a room's `tunnelList` and the children of the "ways" nodes, so their order must
// match both.
enum Direction { kAhead, kRight, kBehind, kLeft };

/// A touch that travels no farther is a tap.
constexpr float kShortestSwipe = 30;

constexpr float kRoomWidth = 1168;
constexpr float kNearScale = 5;
constexpr float kFarScale = 0.5f;
constexpr float kTravelSeconds = 0.7f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kStrideSeconds = 0.5f;
constexpr float kDipAhead = -40;
constexpr float kDipBehind = -50;

constexpr float kBumpStrength = 50;
constexpr float kBumpSeconds = 0.3f;
constexpr int kBumpVibrato = 15;

constexpr float kFightLift = 160;
constexpr float kFightDimming = 0.28f;
constexpr float kTiltSeconds = 0.4f;

struct View {
    Node background = FindOnPage("Background");
    Node front = background.Find("front");
    Node back = background.Find("back");
    Node content = FindOnPage("Content");
};

/// Ends the move under way, whose copy of the old content goes with it.
void ComeToRest(const View& view) {
    // Completing the tween, rather than killing it, runs the callback from `ChangeRooms` that
    // destroys the copied content. This works because every walk returns a position tween of the
    // background.
    view.background.CompleteTweens(Tweened::Position).SetAnchoredPosition({});
    for (const Node& part : {view.front, view.back, view.content})
        part.KillTweens().SetOpacity(1).SetScale(1).SetAnchoredPosition({});
}

Tween Stride(const Node& node, float dip) { return node.JumpAnchor({}, dip, 1, kStrideSeconds); }

void FadeInFrom(const Node& node, float scale, Ease ease) {
    node.SetOpacity(0).TweenOpacity(1, kFadeSeconds);
    node.SetScale(scale).TweenScale(1, kTravelSeconds).Ease(ease);
}

// Each way of walking returns the tween at whose end the old room is out of sight.

Tween WalkAhead(const View& view) {
    PassThroughFarDoor(view.front, view.back);
    FadeInFrom(view.content, kFarScale, Ease::OutQuad);
    return Stride(view.background, kDipAhead);
}

Tween WalkBack(const View& view) {
    // Going back reverses the depth: the old room shrinks away on the back layer while the new one
    // settles from five times its size on the front layer.
    view.back.TweenScale(0, kTravelSeconds);
    FadeInFrom(view.front, kNearScale, Ease::OutQuint);
    FadeInFrom(view.content, kNearScale, Ease::OutQuint);
    Stride(view.content, kDipBehind);
    return Stride(view.background, kDipBehind);
}

Tween WalkSideways(const View& view, float new_room_x) {
    // For a step to the right the new room waits at x = 1168 inside the background, which slides
    // to -1168 and so brings it to 0. The content is not carried along by that slide and needs its
    // own tween to 0.
    view.back.SetAnchorX(new_room_x);
    view.content.SetAnchorX(new_room_x).TweenAnchor({}, kTravelSeconds).Ease(Ease::OutQuint);
    return view.background.TweenAnchorX(-new_room_x, kTravelSeconds).Ease(Ease::OutQuint);
}

Tween Walk(const View& view, int dir) {
    switch (dir) {
        case kRight: return WalkSideways(view, kRoomWidth);
        case kLeft: return WalkSideways(view, -kRoomWidth);
        case kBehind: return WalkBack(view);
        default: return WalkAhead(view);
    }
}

/// On arriving, that is a room without doors.
Room RoomLeftBehind(int dir) {
    if (dir == kNoMove) return {};
    // The player already stands in the new room, so the old one is found by going the opposite
    // way: after a step to the right, it is the left neighbour.
    return *DungeonManager::RoomAt(Neighbour(DungeonManager::data().D_playerPos, Opposite(dir)));
}

void ChangeRooms(const View& view, const Room& room, int dir) {
    const Node old_layer = dir == kBehind ? view.back : view.front;
    const Node new_layer = dir == kBehind ? view.front : view.back;
    ShowDoors(old_layer, RoomLeftBehind(dir));
    ShowDoors(new_layer, room);
    // The copy must be made before the walk moves the content node, which from then on stands for
    // the new room. It takes no taps, so the old room can't be used while it leaves.
    const Node old_content = view.content.Clone(old_layer).SetTakesTaps(false);
    Walk(view, dir).OnComplete([old_content, dir] {
        old_content.Destroy();
        if (dir == kNoMove) state().canOpenContent = true;
    });
}

void StayInRoom(const View& view, const Room& room, int wall) {
    ShowDoors(view.front, room);
    state().canOpenContent = true;
    if (wall == kNoMove) return;
    // Walls ahead and behind shake the view up and down, those at the sides shake it left and
    // right.
    const Vec2 strength = wall == kAhead || wall == kBehind ? Vec2{0, kBumpStrength} : Vec2{kBumpStrength, 0};
    view.background.ShakeAnchor(strength, kBumpSeconds, kBumpVibrato, 0);
}

void DimRoom(float amount) { FindOnPage("Dimmer").KillTweens().TweenAlpha(amount, kTiltSeconds); }

/// Tells taps from swipes, wherever on the page they are.
void GestureManager(const PointerEvent& event) {
    // A travel of exactly 30 still counts as a tap. A longer one turns opening off, and lifting
    // the finger does not turn it on again.
    if (event.Travel().Length() > kShortestSwipe)
        state().canOpenContent = false;
    else if (event.phase == PointerEvent::Phase::Up)
        state().canOpenContent = true;
}

}  // namespace

void BindSwipes() {
    for (const Node& area : {FindOnPage("SlideArea"), FindOnPage("Content")}) {
        SlideBtn& swipes = area.GetOrAdd<SlideBtn>();
        swipes.DownAction = [] { MoveInDungeon(kAhead); };
        swipes.RightAction = [] { MoveInDungeon(kRight); };
        swipes.UpAction = [] { MoveInDungeon(kBehind); };
        swipes.LeftAction = [] { MoveInDungeon(kLeft); };
    }
    Pointer::Watch(DungeonPage(), GestureManager);
}

void PassThroughFarDoor(const Node& front, const Node& back) {
    front.TweenOpacity(0, kFadeSeconds);
    front.TweenScale(kNearScale, kTravelSeconds);
    back.SetScale(kFarScale).TweenScale(1, kTravelSeconds);
}

void ShowOpenWays(const Node& ways, const Room& room) {
    ways.Show();
    // Only a tunnel value of 1 counts as open; the child for any other value is hidden.
    for (int dir = 0; dir < kDirections; ++dir) ways.Child(dir).SetActive(room.tunnelList[dir] == 1);
}

void MoveInDungeon(int dir) { GameManager::MoveDungeon(dir); }

void MoveAnimation(int dir, bool shake) {
    const View view;
    // Resting comes first, since the steps below redraw both layers and would otherwise start from
    // a half-finished move.
    ComeToRest(view);
    Room& room = *DungeonManager::GetCurRoom();
    ChooseRoomLook(room);
    ShowExtraLayer(view.front, room);
    ShowExtraLayer(view.back, room);
    if (shake)
        StayInRoom(view, room, dir);
    else
        ChangeRooms(view, room, dir);
}

void TiltViewForFight() {
    const View view;
    // A view that is already fully lifted is left alone; `MoveAnimation` would drop it to 0 and
    // the tilt would play again.
    if (view.front.AnchoredPosition().y == kFightLift) return;
    MoveAnimation(kNoMove, true);
    view.front.TweenAnchorY(kFightLift, kTiltSeconds);
    DimRoom(kFightDimming);
}

void LevelView() {
    // A lift still under way has to be killed, or it would work against the way down.
    View().front.KillTweens(Tweened::Position).TweenAnchorY(0, kTiltSeconds);
    DimRoom(0);
}

}  // namespace ViewDungeon
