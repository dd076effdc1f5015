/*
 * Encodes requests, decodes replies and computes signatures for the account server. The decoder is
 * a single pass over the characters that tracks only brace depth and whether it is in a key or a
 * value, and it leaves nested objects as text for a second pass. Signing sorts the pairs by key,
 * whereas encoding keeps the order they were given in.
 */
#include "account/server/messages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/strings.h"
#include "engine/base/unix_time.h"

namespace ServerConnect {
namespace {

std::string Quoted(std::string_view text) {
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled as well.
    return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::vector<unsigned char> Digest(std::string_view bytes, const EVP_MD* kind) {
    std::vector<unsigned char> digest(static_cast<size_t>(EVP_MD_get_size(kind)));
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr);
    return digest;
}

}  // namespace

std::string EncodeJson(const Pairs& pairs) {
    std::vector<std::string> written;
    for (const auto& [key, value] : pairs) written.push_back(Quoted(key) + ":" + Quoted(value));
    return "{" + Join(written, ",") + "}";
}

// For {"data":{"userId":"7"}} the result is one field, data, with the value {userId:7}. The inner
// braces stay in the value, which is what lets Nested decode it again.
std::optional<Fields> DecodeJson(std::string_view text) {
    Fields fields;
    std::string key;
    std::string value;
    bool in_value = false;
    size_t depth = 0;
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') continue;
        if (depth == 0) {
            if (letter == '{') depth = 1;
            continue;
        }
        if (letter == '{') ++depth;
        // Cannot go below zero, because text at depth 0 has been skipped above.
        if (letter == '}') --depth;

        // Only the first colon of a pair separates, so a value such as 12:30:05 stays whole.
        if (depth == 1 && letter == ':' && !in_value) {
            in_value = true;
        } else if (depth == 0 || (depth == 1 && letter == ',' && in_value)) {
            // Exchanging with empty strings also clears both for the next pair. An empty object
            // still yields one pair, an empty key with an empty value.
            if (!fields.emplace(std::exchange(key, {}), std::exchange(value, {})).second) return std::nullopt;
            in_value = false;
        } else {
            (in_value ? value : key) += letter;
        }
    }
    if (depth > 0) return std::nullopt;
    return fields;
}

Fields Nested(const Fields& fields, const std::string& key) {
    // A value that holds no object, such as 5, decodes to no fields as well.
    return fields.contains(key) ? DecodeJson(fields.at(key)).value_or(Fields{}) : Fields{};
}

bool HasAll(const Fields& fields, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&fields](const char* key) { return fields.contains(key); });
}

std::string GetSign(const Pairs& info, const std::string& secret) {
    Fields sorted(info.begin(), info.end());
    // Replaces any pair already named "secret". With a=1, an empty b and the secret s, the text
    // becomes "a=1&secret=s&", the last ampersand included.
    sorted["secret"] = secret;
    std::string text;
    for (const auto& [key, value] : sorted) {
        if (!value.empty()) text += fmt::format("{}={}&", key, value);
    }
    return GetMd5(text);
}

// The format applies to each byte, so a byte of 10 is written 0A and the text is always 32
// characters long.
std::string GetMd5(std::string_view bytes) { return fmt::format("{:02X}", fmt::join(Digest(bytes, EVP_md5()), "")); }

std::string GetSha256(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Digest(bytes, EVP_sha256()), ""));
}

int64_t GetTimestamps() { return Clock::UnixMilliseconds() / 1000; }

}  // namespace ServerConnect
