// The street below the window, and the stall that stands in it.
#pragma once

namespace ViewHome {

void CheckOutSideView();
void Open_black_market();

}  // namespace ViewHome
