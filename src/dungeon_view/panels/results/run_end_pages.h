// The pages that lead up to a run's result: the soul experience earned, and a win's bonus for sanity.
#pragma once

#include "dungeon/ports.h"

namespace ViewDungeon {

void Show_hero_exp_progress(const SoulExpGain& gain);
void ShowEnergyBonus(const SanityBonus& bonus);

}  // namespace ViewDungeon
