/*
 * Finds a step by name in the three tables and runs it, and wraps a name in an action that does
 * the same, which is how one step leads to the next.
 */
#include "home/tutorial/tutorial.h"

#include <memory>
#include <utility>

#include "engine/base/state.h"
#include "home/tutorial/steps.h"
#include "shell/screens.h"

namespace {

class TutorialSteps : public TutorialStart {
    void StartTutorialIntro(const std::string& step) override { ViewManager::StartTutorialIntro(step); }
};

}  // namespace

void ViewManager::StartTutorialIntro(const std::string& step) {
    using namespace Tutorial;
    // Clearing comes first, or it would wipe the handlers that the new step binds.
    ClearPanel();
    for (const std::span<const Step> steps : {OpeningSteps(), GuidedSteps(), HintSteps()}) {
        for (const Step& known : steps) {
            if (known.name == step) return known.run();
        }
    }
    Panel().Hide();
}

Action Tutorial::GoTo(std::string step) {
    return [step = std::move(step)] { ViewManager::StartTutorialIntro(step); };
}

void WireTutorial() { Plug<TutorialStart>(std::make_shared<TutorialSteps>()); }
