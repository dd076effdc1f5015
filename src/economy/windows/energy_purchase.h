#pragma once

namespace ViewHome {

void Open_buy_energy_panel();

}  // namespace ViewHome
