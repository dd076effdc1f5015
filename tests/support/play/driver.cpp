/*
 * Plays the game as a user would: it finds nodes by path, turns them into pixels and sends pointer
 * or text events. Input and waiting go through Step, which runs the main loop once, may record the
 * frame's time, checks the log and starts the game again if it has quit. What a player could not
 * do, such as tapping a covered button, ends in a StepFailure that says why.
 */
#include "support/play/driver.h"

#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "battle/battle_state.h"
#include "core/language.h"
#include "core/player_data.h"
#include "engine/base/clock.h"
#include "engine/host/host.h"
#include "engine/host/http.h"
#include "engine/loop/main_loop.h"
#include "engine/scene/screens.h"
#include "engine/scene/stage.h"
#include "engine/widgets/control.h"
#include "support/play/frame_times.h"
#include "support/play/node_paths.h"
#include "support/sandbox.h"

namespace {

using Kind = InputEvent::Kind;
using MainLoop::kFrameSeconds;

constexpr Vec2 kDefaultSize{540, 960};
constexpr double kLongestUntil = 60;
constexpr double kLongestSettling = 0.6;
constexpr int kDragSteps = 8;
/// Where a node is tried, along each axis: its middle first, then ever nearer its edges.
constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
// A long wait is passed in strides, and only its last stretch frame by frame.
constexpr double kStrideSeconds = 0.25;
constexpr double kLastStretchSeconds = 10;

bool Reaches(Vec2 pixel, const Node& node) {
    if (!Rect{{}, Stage::PixelSize()}.Contains(pixel)) return false;
    const Node control = Stage::ControlAt(pixel);
    // A control counts as reached by a tap on itself. A node that is no control, such as a label
    // in a button, also counts when the tap lands on the control around it. A control inside
    // another is not reached if the outer one takes the tap.
    return control ? node.IsInside(control) && (node == control || !node.TryGet<Control>())
                   : Stage::HitAt(pixel).IsInside(node);
}

bool IsInView(const Node& node) { return !Stage::PixelRect(node).Intersection({{}, Stage::PixelSize()}).IsEmpty(); }

/// The start page, the home, or the dungeon's floor or fight, for the frame times.
std::string ScreenOnShow() {
    const std::string& screen = Screens::Current();
    if (screen.empty()) return "Start";
    return screen == "Dungeon" && GameManager::battle().fighting ? "Fight" : screen;
}

}  // namespace

Driver::Driver(LaunchOptions options, bool chinese) : options_(std::move(options)), chinese_(chinese) { Launch(); }

Node Driver::Visible(std::string_view path) const {
    const Node node = FindForScript(path);
    if (!node.IsVisible()) throw StepFailure(fmt::format("\"{}\" {}", path, node ? "is hidden" : "does not exist"));
    return node;
}

std::optional<Vec2> Driver::TapPoint(const Node& node) {
    if (!node.IsVisible()) return std::nullopt;
    // Sampling is done on the part that is on screen. On a screen 540 wide, a node from 500 to 600
    // is first tried at 520, not at 550.
    const Rect rect = Stage::PixelRect(node).Intersection({{}, Stage::PixelSize()});
    if (rect.IsEmpty()) return std::nullopt;
    // Up to 25 points are tried, and the first that reaches the node wins, so a partly covered
    // node can still be tapped.
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 pixel = rect.min + rect.Size() * Vec2{x, y};
            if (Reaches(pixel, node)) return pixel;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::CoveredPoint(const Node& node) {
    const Rect rect = Stage::PixelRect(node).Intersection({{}, Stage::PixelSize()});
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 pixel = rect.min + rect.Size() * Vec2{x, y};
            const Node first = Stage::HitAt(pixel);
            // A hit on the node's own children or on what surrounds it is no cover. A point where
            // nothing is hit is returned as well.
            if (!first || !(first.IsInside(node) || node.IsInside(first))) return pixel;
        }
    }
    return std::nullopt;
}

std::vector<Node> Driver::Controls() {
    std::vector<Node> controls = Stage::VisibleControls();
    std::erase_if(controls, [](const Node& control) { return !TapPoint(control); });
    return controls;
}

void Driver::Tap(const Node& node, double seconds) {
    // This may scroll, so the pixel is worked out before the pointer goes down and is used again
    // for the release.
    const Vec2 pixel = Reach(node);
    Step(kFrameSeconds, InputEvent{Kind::PointerDown, pixel});
    Wait(seconds);
    // The path is taken before the release, since the tap may close the screen that holds the
    // node. Step files the frame's time under it.
    if (FrameTimes::IsOn()) tapped_ = PathForScript(node);
    Step(kFrameSeconds, InputEvent{Kind::PointerUp, pixel});
    tapped_.clear();
}

void Driver::Drag(const Node& node, Vec2 by) {
    // A drag may begin on any control inside what it moves.
    const Vec2 middle = Stage::PixelRect(node).Center();
    const Vec2 from = Stage::HitAt(middle).IsInside(node) ? middle : Reach(node);
    // The distance is given in layout units, while events are in pixels.
    const Vec2 travel = by * Stage::PixelsPerUnit();
    Step(kFrameSeconds, InputEvent{Kind::PointerDown, from});
    for (int i = 1; i <= kDragSteps; ++i) {
        // A travel of 80 pixels arrives as moves to 10, 20 and so on up to 80. The cast keeps the
        // share from being rounded to 0.
        Step(kFrameSeconds, InputEvent{Kind::PointerMove, from + travel * (static_cast<float>(i) / kDragSteps)});
    }
    Step(kFrameSeconds, InputEvent{Kind::PointerUp, from + travel});
}

void Driver::Type(const std::string& text) {
    if (!Stage::WantsTyping()) throw StepFailure("no input field has the keyboard");
    Step(kFrameSeconds, InputEvent{.kind = Kind::Text, .text = text});
}

void Driver::Wait(double seconds) {
    while (seconds > 0) {
        // No strides are taken while a request is under way, because Step then sleeps for as long
        // as it passes. A wait of 11 s takes four strides and then goes frame by frame.
        const bool stride = seconds > kLastStretchSeconds && !Http::IsBusy();
        const double step = std::min(seconds, stride ? kStrideSeconds : MainLoop::SecondsUntilNextFrame());
        Step(step);
        seconds -= step;
    }
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The limit is in game time. The condition is tested first, so one that holds already costs no
    // frame.
    const DateTime limit = Clock::Now() + TimeSpan::FromSeconds(seconds);
    while (!condition()) {
        if (Clock::Now() >= limit) return false;
        Step(MainLoop::SecondsUntilNextFrame());
    }
    return true;
}

void Driver::Until(std::string_view path) {
    const auto ready = [&] {
        // Looked up anew each time, as the node may appear or be replaced while waiting.
        const Node node = FindForScript(path);
        if (!node.IsVisible()) return false;
        Stage::ScrollIntoView(node);
        // A control must be tappable, while anything else need only show on screen.
        return node.TryGet<Control>() ? TapPoint(node).has_value() : IsInView(node);
    };
    if (!WaitFor(ready, kLongestUntil)) {
        // Called for its failure, which tells whether the node is missing, hidden, off screen or
        // covered. The general message is left for a node that can be reached after all.
        Reach(Visible(path));
        throw StepFailure(fmt::format("\"{}\" never became ready", path));
    }
    Rect last;
    const auto still = [&] {
        const Rect now = Stage::PixelRect(FindForScript(path));
        // The node is still once two frames in a row give the same rectangle.
        return now == std::exchange(last, now);
    };
    // The result is ignored on purpose: a node that keeps moving is accepted after 0.6 s.
    WaitFor(still, kLongestSettling);
}

void Driver::Shot(const Files::Path& file) {
    std::error_code ignored;  // a folder that cannot be made shows in the saving
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!MainLoop::Screenshot().SavePng(file)) throw StepFailure("cannot write " + file.string());
    // Passes no time, but has the log checked.
    Step(0);
}

void Driver::CheckLog() {
    const std::string errors = TakeLoggedErrors();
    // With the variable set, errors are still taken from the log but no longer stop the script.
    if (!errors.empty() && !std::getenv("ORVULAN_KEEP_GOING")) throw StepFailure("the game logged:\n" + errors);
}

void Driver::Quit() {
    application_->Quit();
    CheckLog();
}

void Driver::Restart(double seconds) {
    Quit();
    KillAndRestart(seconds);
}

void Driver::KillAndRestart(double seconds) {
    // Drops the application without calling Quit, as a crash would. It is gone before the clock
    // moves on, so the time away passes while no game runs.
    application_.reset();
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Launch();
}

void Driver::Launch() {
    application_.emplace(options_);
    application_->Start(options_.size.value_or(kDefaultSize));
    // Done at each launch, so a restart keeps to the script's language.
    if (chinese_) {
        DataManager::data().LanguageChoose = 0;
        ReplaceByLanguage::Language_();
    }
    Step(kFrameSeconds);
}

void Driver::Step(double seconds, std::optional<InputEvent> event) {
    // Requests take real time, while frames otherwise run as fast as they can. The sleep comes
    // before the timer starts and so stays out of the frame's time.
    if (Http::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double start = FrameTimes::Now();
    // Noted before the frame, since a load may begin or end within it.
    const bool loading = Screens::IsLoading();
    const std::string screen = FrameTimes::IsOn() ? Screens::Current() : "";
    MainLoop::Step(seconds, {event ? &*event : nullptr, event ? 1U : 0U});
    // As the window does it, short of rasterising the list. Frames that draw nothing new, and those of a screen's
    // load behind its mask or curtain, are left out.
    const bool loaded = loading || Screens::IsLoading() || Screens::Current() != screen;
    if (FrameTimes::IsOn() && Stage::NeedsRedraw() && !loaded) {
        DrawList list;
        Stage::Draw(list);
        FrameTimes::Record(ScreenOnShow(), FrameTimes::Now() - start, tapped_);
    }
    CheckLog();
    // Restart launches the game and so comes back into Step for its first frame.
    if (Host::IsQuitting()) Restart();  // as its player would
}

Vec2 Driver::Reach(const Node& node) {
    if (!TapPoint(node)) {
        // Scrolls just when the node cannot be tapped where it is, then gives the scene a frame to
        // follow.
        Stage::ScrollIntoView(node);
        Step(kFrameSeconds);
    }
    if (const auto pixel = TapPoint(node)) return *pixel;
    const std::string path = PathForScript(node);
    // The causes are told apart from the plainest on: hidden, off screen, covered, and last a node
    // that takes no taps.
    if (!node.IsVisible()) throw StepFailure(fmt::format("\"{}\" is hidden", path));
    if (!IsInView(node)) throw StepFailure(fmt::format("\"{}\" is off screen", path));
    const Node cover = Stage::HitAt(Stage::PixelRect(node).Center());
    throw StepFailure(cover ? fmt::format("\"{}\" is covered by \"{}\"", path, PathForScript(cover))
                            : fmt::format("\"{}\" takes no taps", path));
}
