// The pages that end a run, in their order: soul experience, a win's bonus for sanity, and the win or loss page.
#pragma once

#include "dungeon/ports.h"

namespace ViewDungeon {

void Show_hero_exp_progress(const SoulExpGain& gain);
void ShowEnergyBonus(const SanityBonus& bonus);

/// These two list `GameManager::RunResult`, and their buttons take it home.
void OpenSummaryPage();
void OpenLosePage();

/// Offers to triple `coins` of the result for a video. `then` runs after either answer.
void AD_triple_candle(double coins, const Action& then = {});

}  // namespace ViewDungeon
