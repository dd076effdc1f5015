// The panels of the status window in which the current hero grows.
#pragma once

namespace ViewHome {

/// Toasts instead when the hero is at the cap or short of experience.
void Hero_lvl_up_panel();
/// Opens the panel, or redraws it.
void Hero_star_up_panel();

}  // namespace ViewHome
