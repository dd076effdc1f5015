// Dates and times in the key/value store, kept to the second.
#pragma once

#include "core/key_value_store.h"
#include "engine/base/clock.h"

namespace DataManager {

/// A missing key stores `fallback`; a text that is no date reads as the distant past.
DateTime StoredTime(const StoreKey& key, DateTime fallback);
void StoreTime(const StoreKey& key, DateTime time);

}  // namespace DataManager
