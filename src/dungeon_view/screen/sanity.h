#pragma once

namespace ViewDungeon {

/// Offers to trade sanity for health, and gems or a video for sanity.
void OpenExchangePanel();
/// Flashes the low-sanity warning once, unless it is flashing already.
void DyingAnim();
/// Offers to buy a little sanity, or to end the run.
void No_san();

}  // namespace ViewDungeon
