// The commission window and the offer panel.
#pragma once

namespace ViewHome {

void OpenQuestWindow();
/// Shows the waiting offer, if there is one. With `is_doll`, an answer leads back to the doll case.
void QuestCheckNew(bool is_doll);

/// These two do nothing on another screen.
void RefreshQuestList();
void QuestCountDown(int seconds_left);

}  // namespace ViewHome
