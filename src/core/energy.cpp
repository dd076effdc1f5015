/*
 * Spends and adds energy in the player record, refreshing its display after a change. A timer
 * sequence compares the clock with the stored GameTime and grants refills through AddEnergy,
 * saving after each grant.
 */
#include "core/energy.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "engine/time/sequence.h"

namespace DataManager {

bool SpendEnergy(int amount) {
    if (data().energy < amount) return false;
    data().energy -= amount;
    ViewManager::UpdateTagUI(kEnergyTag);
    return true;
}

void AddEnergy(int amount, bool overflow) {
    Data& player = data();
    const int raised = ToInt(static_cast<double>(player.energy) + amount);
    // Without overflow, energy already at or above the cap stays as it is; it is not cut down to
    // the cap.
    if (overflow) {
        player.energy = raised;
    } else if (player.energy < player.maxEnergy) {
        player.energy = std::min(raised, player.maxEnergy);
    }
    ViewManager::UpdateTagUI(kEnergyTag);
}

}  // namespace DataManager

namespace GameManager {
namespace {

constexpr TimeSpan kRefillTime{kMinutesPerEnergy * TimeSpan::kTicksPerMinute};

void Refill(int energy, DateTime granted_up_to) {
    data().GameTime = granted_up_to;
    DataManager::AddEnergy(energy, false);
    SaveGame();
}

Sequence GameTimer() {
    // After 17 minutes away this grants 17 / 5 = 3 points and moves GameTime on by 15 minutes, so
    // the other 2 still count. A clock set back gives a zero or negative count and no refill.
    const auto missed = (Clock::Now() - data().GameTime).ticks / kRefillTime.ticks;
    if (missed > 0) Refill(static_cast<int>(missed), data().GameTime + TimeSpan{missed * kRefillTime.ticks});
    // Only the start catches up: any time spent in the background is worth one refill.
    while (true) {
        co_await RealSeconds(1);
        const DateTime now = Clock::Now();
        if (now - data().GameTime >= kRefillTime) Refill(1, now);
    }
}

}  // namespace

void StartGameTimer() { AppSequences().Start(GameTimer()); }

}  // namespace GameManager
