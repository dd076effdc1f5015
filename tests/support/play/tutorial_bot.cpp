/*
 * Follows the tutorial by tapping whatever the screen invites, until the records hold the wanted
 * resume point. Each turn waits for an invitation, finds it afresh, taps it and pauses. With a log
 * it also waits for dialogue to be fully written and pauses longer between taps.
 */
#include "support/play/tutorial_bot.h"

#include <functional>

#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/stage.h"
#include "support/play/node_paths.h"

namespace {

constexpr double kLongestIdle = 30;
constexpr double kGlanceSeconds = 0.4;
/// Longer than a line of dialogue refuses to be tapped away.
constexpr double kSettlingSeconds = 1.2;
// Stops a tutorial that keeps inviting taps without ever reaching the resume point.
constexpr int kMostTaps = 400;

/// What the screen invites a tap on, if anything.
Node Invitation() {
    const bool agreed = FindForScript("StartPage/policy/check").IsVisible();
    const Node copies = FindForScript("TutorialPanel/Content");
    // The order is the priority: an answer inside the dialogue window comes before the window
    // itself, and the policy box before the start button.
    for (const Node& node : {
             FindForScript(agreed ? "StartPage/startButton" : "StartPage/policy/checkButton"),
             FindForScript("DialogWindow/ChoosePanel/1"),
             FindForScript("DialogWindow"),
             FindForScript("TutorialPanel/Prompt"),
             copies.ChildCount() > 0 ? copies.Child(0) : Node(),
         }) {
        if (Driver::TapPoint(node)) return node;
    }
    return {};
}

/// A tap on a line that is still being written only finishes the writing.
bool IsSettled() { return !FindForScript("DialogWindow/DialogPanel/Text").IsTweening(Tweened::Text); }

}  // namespace

void PlayTutorial(Driver& driver, const std::string& resume_point, std::FILE* log) {
    const std::function<bool()> ready = [log] { return Invitation() && (!log || IsSettled()); };
    DateTime last_tap = Clock::Now();
    for (int taps = 0; GameManager::data().toturIndex != resume_point; ++taps) {
        if (taps == kMostTaps) throw StepFailure("the tutorial never reached " + resume_point);
        if (!driver.WaitFor(ready, kLongestIdle)) throw StepFailure("the tutorial shows nothing to tap");
        const Node invited = Invitation();
        if (log) {
            // Can be read without a test, because Invitation returns only nodes that have a tap
            // point, and ready has just found one.
            const Vec2 pixel = *Driver::TapPoint(invited);
            const double waited = (Clock::Now() - last_tap).TotalSeconds();
            // Stage heights count from the bottom: on a screen 1920 high, 1500 is written as 420.
            fmt::print(log, "{:.0f} {:.0f} {:.2f}\n", pixel.x, Stage::PixelSize().y - pixel.y, waited);
            std::fflush(log);
        }
        driver.Tap(invited);
        last_tap = Clock::Now();
        driver.Wait(log ? kSettlingSeconds : kGlanceSeconds);
    }
    if (resume_point == "null") driver.Until("DungeonPage");
}
