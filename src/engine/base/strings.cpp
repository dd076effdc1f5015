/*
 * Cuts, joins and trims text, and converts between UTF-8 and code points. ReplaceAll is a Split
 * followed by a Join, and Trim returns a view into the caller's text, which must outlive it.
 * Decoding takes code points off the front of a shrinking view until it is empty.
 */
#include "engine/base/strings.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Needs a text that is not empty, and removes at least one byte, so decoding ends. A byte that
// breaks a sequence stays for the next call: E2 41 gives U+FFFD, then "A".
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xE2 is 11100010, so 3. A single one marks a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= kLastCodePoint ? code : kReplacement;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it leaves the text whole.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, since a later piece may equal the first.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Contains(text, from) ? Join(Split(text, from), to) : std::string(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t code : text) {
        if (code < 0x80) {
            encoded += static_cast<char>(code);
            continue;
        }
        const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The low byte of the shifted mask is C0, E0 or F0 for a tail of 1, 2 or 3. U+20AC has a
        // tail of 2 and gives E2 82 AC.
        encoded += static_cast<char>(0xFF80 >> tail | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}
