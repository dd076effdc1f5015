/*
 * Passes calls to the host platform, takes in its answer about a reward ad, and turns times into
 * millisecond stamps and back. Call keeps one pair of callbacks, and GetRewardAd runs one of the
 * two.
 */
#include "core/android_or_ios.h"

#include <cstdint>
#include <utility>

#include "core/notices.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/host/host.h"

namespace AndroidOrIOS {
namespace {

constexpr std::int64_t kLatestStamp = 253'402'300'799'999;  // the end of the year 9999

struct Callbacks {
    Action Success;
    Action Fail;
};

}  // namespace

void Call(std::string_view method, std::function<void()> on_success, std::function<void()> on_fail) {
    // Stored before the host is called, so an answer that comes at once finds them. A new call
    // replaces the pair of the one before.
    AppState<Callbacks>() = {std::move(on_success), std::move(on_fail)};
    Host::Listen("GetRewardAd", GetRewardAd);
    Log::Info("sell");
    Host::Call(method);
}

void GetRewardAd(std::string_view info) {
    if (info == "success") {
        Run(AppState<Callbacks>().Success);
        return;
    }
    // An answer other than exactly "success" counts as a failure.
    Run(AppState<Callbacks>().Fail);
    ViewManager::PopUpMessage("Ad failed to load, please try again after 30s");
}

DateTime GetInternetTime() { return Clock::Now(); }

std::string GetTimeStamp() {
    return std::to_string((Clock::Now() - Clock::UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond);
}

DateTime TranslateTimeStamp(std::string_view stamp) {
    // Unreadable text becomes 0 and so gives the epoch, like a stamp out of range. The check comes
    // before the multiplication, which a huge stamp could overflow.
    const std::int64_t milliseconds = ParseInt64(stamp).value_or(0);
    if (milliseconds < 0 || milliseconds > kLatestStamp) return Clock::UnixEpoch();
    return Clock::UnixEpoch() + TimeSpan{milliseconds * TimeSpan::kTicksPerMillisecond};
}

}  // namespace AndroidOrIOS
