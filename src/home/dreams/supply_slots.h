// The supply slots of a dream's page, and the window from which they are filled.
#pragma once

namespace ViewHome {

void Refresh_supply_item();
/// Lists what may be brought, for slot `pos`.
void BringItemWindow(int pos);

}  // namespace ViewHome
