#pragma once

#include <string>

namespace ViewDungeon {

/// Opens the gem shop on its materials.
void OpenShopWindow();
/// Shows the tab "Equip", or else the materials.
void OpenShopPanel(const std::string& type);

/// Explains the run's coins.
void Show_coin_info();

}  // namespace ViewDungeon
