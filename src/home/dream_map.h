#pragma once

#include <string>

namespace ViewHome {

void OpenMap();
void OpenDreamDetail(const std::string& id);

}  // namespace ViewHome
