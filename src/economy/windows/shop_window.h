#pragma once

#include <string>

namespace ViewHome {

/// Opens on the materials.
void OpenShopWindow();
/// `type` is "Mat" or "Equip".
void OpenShopPanel(const std::string& type);

}  // namespace ViewHome
