#pragma once

namespace ViewHome {

void OpenHomePageSetting();
void Open_Billboard();
/// The billboard's two pages: what is new, and what is planned.
void Billboard_Update();
void Billboard_Plan();

}  // namespace ViewHome
