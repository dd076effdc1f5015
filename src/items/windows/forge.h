#pragma once

#include <string>

namespace ViewHome {

/// Opens the forge or redraws it, if the cat is ready for it. `tag` is "Equip" or "Item".
void OpenForgePanel(const std::string& tag);

}  // namespace ViewHome

void WireForge();
