#pragma once

namespace ViewDungeon {

/// Lays out a new page of the market between two floors. With `talk` the merchant greets the player first.
void Enter_Dungeon_market(bool talk);

}  // namespace ViewDungeon
