/*
 * Controls the room picture behind the home page: its daylight, the layers that shift with the
 * scroller, and the zoom to one spot and back. ZoomRoomTo stores the room's resting position in
 * the screen's state and ZoomRoomBack reads it from there, so a zoom back has to follow a zoom in.
 */
#include "home/room.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "engine/layout/attributes.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "home/home_page.h"

namespace {

constexpr int kFirstDayHour = 7;
constexpr int kLastDayHour = 17;
constexpr char kDayPicture[] = "Background/BG_32";
constexpr float kZoomScale = 2;
constexpr float kZoomSeconds = 0.5f;
constexpr Vec2 kCentred{0.5f, 0.5f};

struct CloseUp {
    Vec2 resting_position;
};

Node Room() { return ViewHome::HomeRoot().Find("bg"); }

void MoveRoomLayers(const Node& scroller) {
    // The scroller's springy ends must not pull the room's edge into view.
    const Vec2 position{std::clamp(scroller.Get<ScrollView>().HorizontalPosition(), 0.f, 1.f), kCentred.y};
    for (HomeViewScroller* layer : scroller.Parent().GetAll<HomeViewScroller>()) layer->MoveObject(position);
}

}  // namespace

namespace ViewHome {

bool IsDaytime() {
    const int hour = Clock::Now().Calendar().hour;
    // The last hour counts in full: 17:59 is still day, while 18:00 and 6:59 are night.
    return hour >= kFirstDayHour && hour <= kLastDayHour;
}

void LightRoom() {
    if (IsDaytime()) Room().SetSprite(kDayPicture);
}

bool IsRoomSunlit() { return Room().SpritePath() == kDayPicture; }

void ZoomRoomTo(Vec2 position) {
    // A zoom back under way is completed first, so the position saved below is the resting one and
    // not a point along the way.
    const Node room = Room().CompleteTweens();
    HomeRoot().Find("Scroller").Hide();
    ShowHomeControls(false);
    ScreenState<CloseUp>().resting_position = room.AnchoredPosition();
    room.TweenScale(kZoomScale, kZoomSeconds);
    room.TweenAnchor(position, kZoomSeconds);
}

void ZoomRoomBack() {
    const Node room = Room().CompleteTweens();
    room.TweenScale(1, kZoomSeconds);
    room.TweenAnchor(ScreenState<CloseUp>().resting_position, kZoomSeconds).OnComplete([] {
        HomeRoot().Find("Scroller").Show();
        HomePage(true);
    });
}

}  // namespace ViewHome

void HomeViewScroller::MoveObject(Vec2 position) {
    // The layer moves against the scroller. With a range of 40, position 1 gives -0.5 and a shift
    // of -20, and position 0 gives a shift of 20.
    const Vec2 away = kCentred - position;
    node().SetAnchoredPosition(oripos_ + Vec2{away.x * range_.x, away.y * range_.y});
}

void RegisterRoomLayers() {
    Layouts::RegisterComponent("room-layer", [](const Node& node, Layouts::Attributes& attributes) {
        // The position the node has at this moment becomes the rest position from which each shift
        // is measured.
        node.Add<HomeViewScroller>(node.AnchoredPosition(), attributes.Pair("range"));
    });
    Actions::Register("MoveRoomLayers", MoveRoomLayers);
}
