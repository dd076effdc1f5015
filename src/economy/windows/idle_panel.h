#pragma once

namespace ViewHome {

void OpenOffLinePanel();

}  // namespace ViewHome
