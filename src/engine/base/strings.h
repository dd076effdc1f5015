#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Cuts at every separator. Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The same without the empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
struct CutText {
    std::string before;
    std::string after;
};
/// The two sides of the first separator. Without one, the whole text comes before.
inline CutText CutAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {std::string(text.substr(0, at)), at == text.npos ? "" : std::string(text.substr(at + 1))};
}
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without blanks, tabs and line breaks at either end.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// A broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map whose `find` and `contains` take a string_view.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
