/*
 * Plays at random: each step picks one of the controls on offer, taps or drags it, types a number
 * if the game wants typing, and waits a little. The records are checked after each step. The
 * latest steps are kept in a short history, which is added to the message of a failure before it
 * is thrown on.
 */
#include "support/play/monkey.h"

#include <deque>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "support/play/invariants.h"
#include "support/play/node_paths.h"

namespace {

// 0 and 0.15 stand twice, which doubles their share of the picks.
constexpr double kWaits[] = {0, 0, 0.05, 0.15, 0.15, 0.3, 0.6, 1.5};
constexpr Vec2 kDrags[] = {{0, 400}, {0, -400}, {400, 0}, {-400, 0}};
constexpr int kDragPercent = 15;
constexpr double kLongestWithoutControls = 120;
constexpr size_t kStepsRemembered = 12;
// Reading the save files back after every step would slow the monkey down more than it finds.
constexpr int kStepsBetweenSaveChecks = 50;

void Act(Driver& driver, std::deque<std::string>& history) {
    std::vector<Node> controls;
    // The test fills the list as it looks, so the pick below is made from the very controls that
    // ended the wait.
    const auto any_control = [&] { return !(controls = Driver::Controls()).empty(); };
    if (!driver.WaitFor(any_control, kLongestWithoutControls)) throw StepFailure("there is nothing left to tap");

    const Node control = Random::Pick(controls);
    const bool drag = Random::Range(0, 100) < kDragPercent;
    if (history.size() == kStepsRemembered) history.pop_front();
    // Noted before the act, so that a step which fails is itself the last in the history.
    history.push_back((drag ? "drag " : "tap ") + PathForScript(control));
    drag ? driver.Drag(control, Random::Pick(kDrags)) : driver.Tap(control);
    if (Stage::WantsTyping()) driver.Type(std::to_string(Random::Range(-5, 1000)));
    driver.Wait(Random::Pick(kWaits));
}

}  // namespace

void Monkey(Driver& driver, int steps) {
    std::deque<std::string> history;
    try {
        for (int step = 1; step <= steps; ++step) {
            Act(driver, history);
            // Of 120 steps, the save files are read after steps 50, 100 and 120.
            CheckInvariants(step % kStepsBetweenSaveChecks == 0 || step == steps);
        }
    } catch (const StepFailure& failure) {
        throw StepFailure(failure.what() + ("\nafter:\n  " + Join({history.begin(), history.end()}, "\n  ")));
    }
}
