// The two questions behind the header's plus signs: gems for energy, and gems for coins.
#pragma once

namespace ViewHome {

void Open_buy_energy_panel();
void Gem_trade_coin();

}  // namespace ViewHome
