/*
 * Restores the daily allowances once per calendar day and converts countdowns between seconds and
 * text. The day comes from the platform's internet time, and the stored refresh date decides
 * whether there is anything to do. A countdown kept as text is read back into seconds, less the
 * time gone since its stamp.
 */
#include "economy/daily_clock.h"

#include <algorithm>
#include <vector>

#include "core/android_or_ios.h"
#include "core/game_data.h"
#include "core/time_text.h"
#include "economy/welfare.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace GameManager {
namespace {

double SecondsOf(std::string_view time_text) {
    const std::vector<std::string> pieces = Split(time_text, ":");
    if (pieces.size() > 3) return 0;
    double seconds = 0;
    for (const std::string& piece : pieces) {
        const auto number = ParseInt(piece);
        if (!number) return 0;
        // Each further piece lifts the earlier ones by a factor of 60: "01:02:05" goes 1, 62,
        // 3725.
        seconds = seconds * 60 + *number;
    }
    return seconds;
}

}  // namespace

void RefreshTimes() {
    Data& progress = data();
    const DateTime today = AndroidOrIOS::GetInternetTime().Date();
    const auto last_refresh = ParseDateTime(progress.LastLoginTime);
    // A stored date later than today also counts as done, so a clock set back restores nothing.
    if (last_refresh && *last_refresh >= today) return;

    progress.LastLoginTime = DateTimeText(today);
    progress.EneryNumOfFreeAd = kDailyEnergyAds;
    progress.EneryNumOfDiamond = kDailyEnergyPurchases;
    progress.FireNumOfFreeAd = kDailyCampfireAds;
    WelfareManager::RestoreUses();
}

std::string TimeTranlate(int seconds) {
    if (seconds == 0) return "0";
    const int hours = seconds / 3600;
    const std::string text = PaddedText(seconds / 60 % 60, 2) + ":" + PaddedText(seconds % 60, 2);
    return hours == 0 ? text : PaddedText(hours, 2) + ":" + text;
}

int TimeTranlate(std::string_view time_text, std::string_view stamp) {
    double seconds = SecondsOf(time_text);
    if (!WelfareManager::data().lastLeftTime.empty()) {
        seconds -= ToInt((AndroidOrIOS::GetInternetTime() - AndroidOrIOS::TranslateTimeStamp(stamp)).TotalSeconds());
    }
    // A "02:05" whose stamp is 130 seconds old would give -5, and ends at 0.
    return std::max(ToInt(seconds), 0);
}

}  // namespace GameManager
