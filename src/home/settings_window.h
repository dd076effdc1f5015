#pragma once

namespace ViewHome {

void OpenHomePageSetting();
void Open_Billboard();

}  // namespace ViewHome
