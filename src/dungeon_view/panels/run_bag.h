#pragma once

namespace ViewDungeon {

void OpenBagInDungeon();

}  // namespace ViewDungeon
