// The last page of a run: its records, and what goes home.
#pragma once

#include "engine/base/ref.h"

namespace ViewDungeon {

/// These two list `GameManager::RunResult`, and their buttons take it home.
void OpenSummaryPage();
void OpenLosePage();

/// Offers to triple `coins` of the result for a video. `then` runs once the offer has closed, taken or not.
void AD_triple_candle(double coins, const Action& then = {});

}  // namespace ViewDungeon
