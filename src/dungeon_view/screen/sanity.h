#pragma once

namespace ViewDungeon {

/// Offers to trade sanity for health.
void OpenExchangePanel();

}  // namespace ViewDungeon
