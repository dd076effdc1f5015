// Free gifts, each to be had a few times a day with a rest between.
//
// The counters live in numbered slots. Slot 0 is the promo bar's free gems; the table's n-th gift has slot n.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "economy/goods.h"

struct WelfareRow {
    /// Shown after the gift's name.
    std::string amount_text;
    int uses_per_day = 0;
    int cooldown_seconds = 0;
    std::vector<Reward> rewards;
    /// A sprite of "ItemIcon/".
    std::string icon;
    bool needs_ad = false;
};

namespace WelfareManager {

inline constexpr int kSlots = 10;

struct Data {
    /// The rest left in each slot as countdown text; empty for a slot that has never counted down.
    std::array<std::string, kSlots> Time;
    /// The uses left today as decimal text; empty for a slot with no gift.
    std::array<std::string, kSlots> Times;
    /// The time stamp of the last pause, quit or entry into a dream.
    std::string lastLeftTime;
    /// The time stamp of the gift panel's last closing.
    std::string CloseTime;
};

Data& data();
/// Loads the table and the counters, and with a saved record runs the daily refresh.
void Init();
void SaveData();
const Catalogue<WelfareRow>& dataDict();

std::string GetName(const std::string& id);
std::string GetDes(const std::string& id);
bool GetAD(const std::string& id);

/// 0 for a gift that joined the table after today's refresh.
int UsesLeft(int slot);
void SpendUse(int slot);
/// Gives every gift its uses for the day.
void RestoreUses();

}  // namespace WelfareManager

namespace GameManager {

/// Pays a gift, shows it and saves. Its use and its rest are the caller's to count.
void GetWelfareReward(const std::string& id);

}  // namespace GameManager
