#pragma once

namespace ViewHome {

/// Opens the daily gifts. Their countdowns then run until the home screen is left, whether the panel shows or not.
void InitWelfarePanel();

}  // namespace ViewHome
