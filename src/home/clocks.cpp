/*
 * Keeps the home clocks running with one endless coroutine, started by StartClocks: the energy
 * countdown is rewritten each second, the time of day on each sixtieth tick.
 */
#include "core/energy.h"
#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/time/sequence.h"
#include "home/page_parts.h"
#include "shell/canvases.h"

namespace ViewHome {
namespace {

constexpr int kSecondsBetweenClockWrites = 60;

void ShowEnergyCountdown(DateTime now) {
    // The full interval less the time since GameTime: were the interval 5 minutes and GameTime
    // 2:10 ago, 02:50 would show.
    const TimeSpan left = TimeSpan::FromMinutes(GameManager::kMinutesPerEnergy) - (now - GameManager::data().GameTime);
    FindWindow("BuyEnergy/frame/time").SetText(Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
}

void ShowTimeOfDay(const CalendarTime& now) {
    FindWindow("Header/Time").SetText(Format("{0:D2} : {1:D2}", now.hour, now.minute));
    FindWindow("PhoneWindow/Top/Time").SetText(Format("{0:D2}:{1:D2}", now.hour, now.minute));
}

Sequence ClockCo() {
    // Starting at 0 writes the time of day at once.
    for (int tick = 0;; tick = (tick + 1) % kSecondsBetweenClockWrites) {
        const DateTime now = Clock::Now();
        ShowEnergyCountdown(now);
        if (tick == 0) ShowTimeOfDay(now.Calendar());
        co_await RealSeconds(1);
    }
}

}  // namespace

void StartClocks() { ScreenSequences().Start(ClockCo()); }

}  // namespace ViewHome
