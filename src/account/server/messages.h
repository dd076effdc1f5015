#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/dictionary.h"

// The account server's dialect of JSON, and its signatures. The server relies on every quirk noted here.
namespace ServerConnect {

/// What is sent, in order.
using Pairs = Dictionary<std::string>;
/// What is received.
using Fields = std::map<std::string, std::string>;

/// One flat object of texts, without white space.
std::string EncodeJson(const Pairs& pairs);

/// Drops all quotes and backslashes, then reads the pairs of every outermost object. Nothing is trimmed, a comma always
/// ends a value, and a nested object is one value that can be decoded again. Any bytes may be given: an object that
/// never closes, or a repeated key, gives nothing.
std::optional<Fields> DecodeJson(std::string_view text);
/// The object under that key; empty when there is none.
Fields Nested(const Fields& fields, const std::string& key);
bool HasAll(const Fields& fields, std::initializer_list<const char*> keys);

/// The MD5 of "key=value&" for each pair that has a value, "secret" among them, in the order of the keys.
std::string GetSign(const Pairs& info, const std::string& secret);
/// In upper-case hexadecimal.
std::string GetMd5(std::string_view bytes);
/// In lower-case hexadecimal.
std::string GetSha256(std::string_view bytes);
/// Unix time in seconds.
int64_t GetTimestamps();

}  // namespace ServerConnect
