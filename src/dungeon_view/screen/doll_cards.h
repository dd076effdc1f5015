#pragma once

namespace ViewDungeon {

/// With `init`, each card's pictures and gauges are reset too.
void Refresh_dolls(bool init);

}  // namespace ViewDungeon
