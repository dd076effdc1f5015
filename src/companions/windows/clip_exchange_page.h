// The forge's tab for the clip exchange.
#pragma once

#include <string>

namespace ViewHome {

void Cat_memory_transfer();
/// Draws the tab in the mode "dismiss" or "forge", with nothing chosen.
void Cat_memory_panel(const std::string& panel);
/// The sliders, from 0 to 100.
void Cat_memory_dismiss_adjust(float value);
void Cat_memory_forge_adjust(float value);

}  // namespace ViewHome
