#pragma once

namespace ViewHome {

void OpenOrvulanWindow();
void Cat_HumanPage(bool anim);
void Cat_ShowFeedCatFoodPanel();

}  // namespace ViewHome
