#pragma once

#include <string>

#include "engine/base/ref.h"

namespace ViewHome {

/// `panel` is "Equip", "Item" or "Special"; `back` runs when the bag is left.
void OpenItemWindow(const std::string& panel, const Action& back = {});
/// Draws that tab anew, whether or not the bag is open.
void OpenItemPanel(const std::string& type);

}  // namespace ViewHome

void WireBag();
