/*
 * Answers presses on two widgets: one runs its action when the finger lifts inside the node, the
 * other clicks its button in a coroutine until it is stopped or the button is no longer
 * interactable.
 */
#include "shell/widgets/presses.h"

#include "engine/input/pointer.h"

namespace {

constexpr double kSecondsBeforeRepeat = 0.5;
constexpr int kFirstGapMs = 100;
constexpr int kShortestGapMs = 20;
constexpr int kGapStepMs = 10;
constexpr int kSteadyClicks = 5;

Sequence RepeatClicks(Node button) {
    co_await Seconds(kSecondsBeforeRepeat);
    int gap_ms = kFirstGapMs;
    for (int count = 1; button.IsInteractable(); ++count) {
        button.Press();
        co_await Seconds(gap_ms / 1000.0);
        // Clicks 1 to 6 are followed by 100 ms, the seventh by 90, the fourteenth and later ones
        // by 20.
        if (count > kSteadyClicks && gap_ms > kShortestGapMs) gap_ms -= kGapStepMs;
    }
}

}  // namespace

// The release comes before the tap that a button on the same node answers.
void ColliderBtn::OnPointerUp(const PointerEvent& event) {
    const bool inside = Rect{{}, node().Size()}.Contains(Pointer::PositionIn(node(), event.position));
    if (event.phase == PointerEvent::Phase::Up && inside) ::Run(action_);
}

bool LongHoldBtn::OnPointerDown(const PointerEvent&) {
    Run(RepeatClicks(node()));
    return true;
}
