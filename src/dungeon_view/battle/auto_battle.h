#pragma once

namespace ViewDungeon {

/// Shows the setting on the header's button.
void Set_autobat_btn();

}  // namespace ViewDungeon
