#include "support/play/tutorial_bot.h"

#include "core/game_data.h"
#include "support/play/node_paths.h"

namespace {

constexpr double kLongestIdle = 30;
constexpr double kGlanceSeconds = 0.4;
constexpr int kMostTaps = 400;

/// What the screen invites a tap on, if anything.
Node Invitation() {
    const bool agreed = FindForScript("StartPage/policy/check").IsVisible();
    const Node copies = FindForScript("TutorialPanel/Content");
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

}  // namespace

void PlayTutorial(Driver& driver, const std::string& resume_point) {
    for (int taps = 0; GameManager::data().toturIndex != resume_point; ++taps) {
        if (taps == kMostTaps) throw StepFailure("the tutorial never reached " + resume_point);
        if (!driver.WaitFor([] { return bool(Invitation()); }, kLongestIdle)) {
            throw StepFailure("the tutorial shows nothing to tap");
        }
        driver.Tap(Invitation());
        driver.Wait(kGlanceSeconds);
    }
    if (resume_point == "null") driver.Until("DungeonPage");
}
