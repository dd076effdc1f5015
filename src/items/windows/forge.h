#pragma once

#include <string>

namespace ViewHome {

/// `tag` is "Equip" or "Item".
void OpenForgePanel(const std::string& tag);

}  // namespace ViewHome
