#pragma once

#include <string>

namespace ViewHome {

/// `panel` is "hero" or "doll".
void Cat_lotter_panel(const std::string& panel);

}  // namespace ViewHome
