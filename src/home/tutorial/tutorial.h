// The first-run tutorial: a chain of named steps from the story's opening to the first floor of the first dream.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace ViewManager {

/// Clears the tutorial's panel and runs the step, which binds the one event that starts the next. An unknown name
/// hides the panel. Only "init", "init6" and "init25" are kept in the records, as places to resume from.
void StartTutorialIntro(const std::string& step);

/// Fades to black, counts three dots and runs the action.
void TutorIntroHelper(const Action& action);

}  // namespace ViewManager

void WireTutorial();
