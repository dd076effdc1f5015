#include "engine/loop/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/loop/window.h"
#include "engine/scene/stage.h"
#include "engine/time/frame.h"

namespace MainLoop {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Tweens on hidden nodes wake nobody, yet their callbacks must not be far late.
constexpr double kLongestSleep = 0.1;
// Endless loops, a breath or drifting motes, are unhurried: half the pace shows them as smoothly.
constexpr double kAmbientFrameSeconds = 1.0 / 30;
// After a stall, or a suspended machine, the game goes on from where it was instead of racing to catch up.
constexpr double kLongestFrame = 0.25;

void WaitUntilRestored(Window& window) {
    Audio::SetPaused(true);
    for (Window::Events events; !events.restored && !Host::IsQuitting();) {
        events = window.Wait(kLongestFrame);
        if (events.quit) Host::Quit();
    }
    Audio::SetPaused(false);
}

// The list is the caller's, to be filled again without allocating.
void Show(Window& window, DrawList& list) {
    Stage::Draw(list);
    window.Present(list, Stage::PixelsPerUnit());
    list.clear();
}

}  // namespace

void Step(double seconds, std::span<const InputEvent> input) {
    auto scene_seconds = static_cast<float>(seconds * Frame::TimeScale());
    // A sleep passes for the scene first, so that a tween which starts in this frame is not charged for it.
    if (!Stage::IsAnimating()) Stage::Update(std::exchange(scene_seconds, 0));
    Frame::Advance(seconds);
    for (const InputEvent& event : input) Stage::Handle(event);
    Stage::Update(scene_seconds);
    Frame::End();
}

double SecondsUntilNextFrame() {
    if (Stage::NeedsEveryFrame()) return kFrameSeconds;
    const double longest = Stage::IsAnimating() ? kAmbientFrameSeconds : kLongestSleep;
    return std::clamp(Frame::SecondsUntilDue().value_or(longest), kFrameSeconds, longest);
}

void ShowFirstFrame(Window& window) {
    Step(kFrameSeconds);
    DrawList list;
    Show(window, list);
}

void RunIn(Window& window, const Action& on_pause) {
    DrawList list;
    // As if a frame had just passed, so that the first is drawn at once.
    auto last_frame = SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(Duration(kFrameSeconds));
    while (!Host::IsQuitting()) {
        std::this_thread::sleep_until(last_frame + Duration(kFrameSeconds));
        const Duration due = last_frame + Duration(SecondsUntilNextFrame()) - SteadyClock::now();
        const Window::Events events = window.Wait(due.count());
        if (events.quit) Host::Quit();
        if (events.minimised && !events.restored) {
            Run(on_pause);
            WaitUntilRestored(window);
        }
        if (window.PixelSize() != Stage::PixelSize()) Stage::Resize(window.PixelSize());

        const auto now = SteadyClock::now();
        Step(std::min(Duration(now - std::exchange(last_frame, now)).count(), kLongestFrame), events.input);
        window.SetTyping(Stage::WantsTyping());
        if (Stage::NeedsRedraw() || events.needs_repaint) Show(window, list);
    }
}

Bitmap Screenshot() {
    DrawList list;
    Stage::Draw(list);
    return DrawToBitmap(list, Stage::PixelSize(), Stage::PixelsPerUnit());
}

}  // namespace MainLoop
