// The window that lists either the achievements or one group of routines.
#pragma once

namespace ViewHome {

void OpenAchieveWindow();
void OpenRoutineWindow(int group);

}  // namespace ViewHome
