/*
 * Times pass through the key/value store as text, written by DateTimeText and read back by
 * ParseDateTime, the fallback included.
 */
#include "core/stored_time.h"

#include "core/time_text.h"

namespace DataManager {

DateTime StoredTime(const StoreKey& key, DateTime fallback) {
    return ParseDateTime(Zr_GetValue_InOtherKeyValueSavePairs(key, DateTimeText(fallback))).value_or(DateTime{});
}

void StoreTime(const StoreKey& key, DateTime time) { Zr_SaveValue_InOtherKeyValueSavePairs(key, DateTimeText(time)); }

}  // namespace DataManager
