/*
 * Reads and writes the named values kept as JSON text in the player record. Reads go through a
 * parsed copy, rebuilt when the record's text has changed. A write turns the whole set back into
 * text, puts it in the record and saves. The integer functions are built on the text ones, so
 * their numbers are stored as strings.
 */
#include "core/key_value_store.h"

#include <nlohmann/json.hpp>

#include "core/player_data.h"
#include "core/records/dictionary.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

namespace DataManager {
namespace {

using Json = nlohmann::ordered_json;
using Pairs = Dictionary<std::string>;

// The record's text is the truth; this saves parsing it for every read.
struct ParsedStore {
    std::string text;
    Pairs pairs;
};

// Anything but a JSON object reads as an empty store. Nested values are dropped unread.
Pairs Parse(const std::string& text) {
    const auto keep_flat = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
    const Json object = Json::parse(text, keep_flat, /*allow_exceptions=*/false);
    Pairs pairs;
    if (!object.is_object()) return pairs;
    for (const auto& [key, value] : object.items()) {
        // dump() would put quotes round a string, so strings are taken as they are; a bare 5
        // becomes the text "5".
        if (value.is_primitive()) pairs.Append(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return pairs;
}

std::string Serialise(const Pairs& pairs) {
    Json object = Json::object();
    for (const auto& [key, value] : pairs) object[key] = value;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Pairs& Get_OtherKeyValueSavePairs() {
    ParsedStore& store = AppState<ParsedStore>();
    const std::string& text = data().otherKeyValueSavePairs;
    // Comparing the whole text also notices a record that was replaced elsewhere, with no call to
    // reset the copy.
    if (store.text != text) store = {text, Parse(text)};
    return store.pairs;
}

// A new member of SettingType is kept for the next game without a change here.
bool OutlastsNewGame(const std::string& key) {
    return key == kOpeningSeenKey || key == EnumName(PrefKey::OpenGameTime) || ParseEnum<SettingType>(key);
}

}  // namespace

std::string Zr_GetValue_InOtherKeyValueSavePairs(const StoreKey& key, std::string_view fallback) {
    if (const std::string* value = Get_OtherKeyValueSavePairs().Find(key.name)) return *value;
    Zr_SaveValue_InOtherKeyValueSavePairs(key, fallback);
    return std::string(fallback);
}

int Zr_GetInt_InOtherKeyValueSavePairs(const StoreKey& key, int fallback) {
    const auto value = ParseInt(Zr_GetValue_InOtherKeyValueSavePairs(key, std::to_string(fallback)));
    // The unreadable text stays in the store, so each later read logs again until a write replaces
    // it.
    if (!value) Log::Error("the stored value \"{}\" is not a whole number", key.name);
    return value.value_or(fallback);
}

void Zr_SaveValue_InOtherKeyValueSavePairs(const StoreKey& key, std::string_view value) {
    // Works on a copy so that the cached pairs keep matching the cached text; the next read finds
    // the record's text changed and parses it again.
    Pairs pairs = Get_OtherKeyValueSavePairs();
    pairs[key.name] = value;
    data().otherKeyValueSavePairs = Serialise(pairs);
    SaveData();
}

void Zr_SaveInt_InOtherKeyValueSavePairs(const StoreKey& key, int value) {
    Zr_SaveValue_InOtherKeyValueSavePairs(key, std::to_string(value));
}

void Zr_SaveAndAddInt_InOtherKeyValueSavePairs(const StoreKey& key, int addition, int fallback) {
    // Added as double, since the sum of two large ints could overflow before ToInt sees it.
    const double sum = static_cast<double>(Zr_GetInt_InOtherKeyValueSavePairs(key, fallback)) + addition;
    Zr_SaveInt_InOtherKeyValueSavePairs(key, ToInt(sum));
}

std::string KeyValuesForNewGame() {
    Pairs kept;
    for (const auto& [key, value] : Get_OtherKeyValueSavePairs()) {
        if (OutlastsNewGame(key)) kept.Append(key, value);
    }
    return kept.empty() ? "" : Serialise(kept);
}

}  // namespace DataManager
