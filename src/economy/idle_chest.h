// The idle mode's chest, which fills by the hour, also while the game is closed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

namespace OfflineManager {

struct ChestSlot {
    std::string_view item;
    int base_rate;
    int capacity;
};

inline constexpr std::array<ChestSlot, 4> kChestSlots{{
    {"Item_SP_0", 1, 20},
    {"Item_SP_1", 50, 600},
    {"Item_SP_15", 20, 120},
    {"Item_SP_16", 20, 120},
}};

/// A number for each of `kChestSlots`.
using ChestNumbers = std::array<int, kChestSlots.size()>;

/// One item of a row of "CSV/Offline". The table describes other chests; the home page's is `kChestSlots`.
struct IdleYield {
    std::string item;
    int rate = 0;
    int capacity = 0;
};

void Init();
void SaveData();
const Catalogue<std::vector<IdleYield>>& dataDict();
/// What each item of the table's row has gathered on the present charge.
std::vector<int> GetNum(const std::string& id);

bool IsOffline();
/// Leaves the charge time as it is.
void SetOffline(bool on);
/// Empties the chest: it fills from now on.
void RestartCharge();

/// Items an hour. They rise with the areas opened, and with the dreams in them that are still to be cleared.
ChestNumbers Rates();
/// What has gathered, from 0 to each slot's capacity. A chest that has never charged starts now.
ChestNumbers Amounts();
bool IsFull();
/// Pays the amounts that the panel shows and restarts the charge, without saving. With nothing to pay it says so and
/// returns false.
bool Claim(const ChestNumbers& amounts);

}  // namespace OfflineManager
