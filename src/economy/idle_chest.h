// The idle mode's chest, which fills by the hour, also while the game is closed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace OfflineManager {

inline constexpr std::array kChestItems{"Item_SP_0", "Item_SP_1", "Item_SP_15", "Item_SP_16"};

/// A number for each of `kChestItems`.
using ChestNumbers = std::array<int, kChestItems.size()>;

inline constexpr ChestNumbers kChestCapacity{20, 600, 120, 120};

/// One item of a row of "CSV/Offline". The table describes other chests; the home page's is `kChestItems`.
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

/// Items an hour, for the player's present progress.
ChestNumbers Rates();
/// Pays the amounts that the panel shows and restarts the charge, without saving. With nothing to pay it says so and
/// returns false.
bool Claim(const ChestNumbers& amounts);

}  // namespace OfflineManager

namespace ViewHome {

/// Raises the rates for the areas opened, and for the dreams in them that are still to be cleared.
void AddSpeed(OfflineManager::ChestNumbers& speed);
/// What has gathered, from 0 to each capacity. A chest that has never charged starts now.
OfflineManager::ChestNumbers GetNum(const OfflineManager::ChestNumbers& speed,
                                    const OfflineManager::ChestNumbers& capacity);
bool OfflineIfFull();

}  // namespace ViewHome
