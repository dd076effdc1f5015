#pragma once

#include <string>
#include <string_view>

#include "core/constant.h"

// Named values that have no field of their own, kept as a JSON object inside the player record. Every write saves
// that record, and reading a missing key writes its default.

inline constexpr char kOpeningSeenKey[] = "start_op";

// A key, given as text or as the setting or flag of that name.
struct StoreKey {
    std::string name;

    StoreKey(const char* key) : name(key) {}
    StoreKey(std::string_view key) : name(key) {}
    StoreKey(const std::string& key) : name(key) {}
    StoreKey(SettingType setting) : name(EnumName(setting)) {}
    StoreKey(PrefKey flag) : name(EnumName(flag)) {}
};

namespace DataManager {

std::string Zr_GetValue_InOtherKeyValueSavePairs(const StoreKey& key, std::string_view fallback);
int Zr_GetInt_InOtherKeyValueSavePairs(const StoreKey& key, int fallback = 0);
void Zr_SaveValue_InOtherKeyValueSavePairs(const StoreKey& key, std::string_view value);
void Zr_SaveInt_InOtherKeyValueSavePairs(const StoreKey& key, int value);
void Zr_SaveAndAddInt_InOtherKeyValueSavePairs(const StoreKey& key, int addition, int fallback = 0);

// A setting never written is off.
inline bool IsSettingOn(SettingType setting) { return Zr_GetInt_InOtherKeyValueSavePairs(setting) != 0; }

// The store's text for a new game: the settings, the day of the last start and whether the opening was seen.
std::string KeyValuesForNewGame();

}  // namespace DataManager
