/*
 * Writes single values as save text, reads them back, and cuts larger texts at their tags. Writers
 * append to the caller's string; the Split functions return views into their input, which must
 * outlive the pieces. Tags carry their nesting level, so an outer level is cut first and inner
 * ones stay whole inside its pieces. A value that does not parse becomes zero, but a text of the
 * wrong structure yields nothing.
 */
#include "core/save/save_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "core/time_text.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace SaveText {
namespace {

// Whole numbers below this are written in full at either precision.
constexpr double kPlainWholeLimit = 1e7;

std::string TagText(Tag tag, int level) {
    std::string text;
    WriteTag(text, tag, level);
    return text;
}

// Nearly every saved number is small and whole, and those are far cheaper to write.
template <class Real>
void WriteReal(std::string& out, Real value) {
    // The range test keeps the cast to int from overflowing, and NaN and the infinities fail it.
    // 3.0 is written as "3"; 2.5 goes to NumberText.
    if (std::abs(value) < kPlainWholeLimit && value == std::trunc(value)) {
        WriteValue(out, static_cast<int>(value));
    } else {
        out += NumberText(value);
    }
}

std::optional<bool> ParseFlag(std::string_view text) {
    const auto reads = [word = Trim(text)](std::string_view lower) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so the written "True"
        // matches "true".
        return std::ranges::equal(word, lower, [](char a, char b) { return (a | 0x20) == b; });
    };
    if (reads("true")) return true;
    if (reads("false")) return false;
    return std::nullopt;
}

std::optional<double> ParseReal(std::string_view text) {
    if (text == "NaN") return std::nan("");
    if (text == "Infinity") return HUGE_VAL;
    if (text == "-Infinity") return -HUGE_VAL;
    return ParseDouble(text);
}

std::optional<GridPos> ParsePair(std::string_view text) {
    if (text.starts_with('(')) text.remove_prefix(1);
    if (text.ends_with(')')) text.remove_suffix(1);
    // Cutting "(3, -4)" leaves "3" and " -4", so ParseInt has to accept the leading space.
    const auto cells = Split(text, ",");
    if (cells.size() != 2) return std::nullopt;
    const auto x = ParseInt(cells[0]);
    const auto y = ParseInt(cells[1]);
    if (!x || !y) return std::nullopt;
    return GridPos{*x, *y};
}

template <class T, class Parser>
void Decode(std::string_view text, T& value, Parser parse, std::string_view kind) {
    // Cleared first, so that empty text, NullStr and a failed parse all leave zero and not the
    // caller's old value. Only the failed parse is logged.
    value = T{};
    if (text.empty() || text == NullStr) return;
    if (const auto parsed = parse(text)) {
        value = static_cast<T>(*parsed);
    } else {
        Log::Warning("decode fail: not {}", kind);
    }
}

}  // namespace

// Every value is followed by a tag or two, so this is the commonest write of all. Adding single characters keeps
// it clear of a call to copy four bytes.
void WriteTag(std::string& out, Tag tag, int level) {
    out += '@';
    out += static_cast<char>(tag);
    // Both branches give the same form: an Element at level 2 is "@E2:", at level 12 "@E12:". The
    // closing colon keeps a search for level 1 from stopping at level 12.
    if (level >= 0 && level <= 9) {
        out += static_cast<char>('0' + level);
    } else {
        WriteValue(out, level);
    }
    out += ':';
}

void WriteLengths(std::string& out, std::initializer_list<std::size_t> lengths, int level) {
    // The last length has its comma too: {2, 3} at level 1 gives "2,3,@A1:". SplitArray compares
    // with this exact text, so a change here makes it refuse arrays already saved.
    for (const std::size_t length : lengths) out += std::to_string(length) + ",";
    WriteTag(out, Tag::Array, level);
}

void WriteValue(std::string& out, std::int64_t value) {
    if (value >= 0 && value <= 9) {
        out += static_cast<char>('0' + value);
        return;
    }
    // Twenty characters hold the lowest int64, a sign and nineteen digits, so to_chars cannot run
    // out of room.
    char digits[20];
    out.append(std::begin(digits), std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

void WriteValue(std::string& out, bool value) { out += value ? "True" : "False"; }
// The braces widen to int64_t and so choose that overload; a plain int would make this function
// call itself.
void WriteValue(std::string& out, int value) { WriteValue(out, std::int64_t{value}); }
void WriteValue(std::string& out, float value) { WriteReal(out, value); }
void WriteValue(std::string& out, double value) { WriteReal(out, value); }
void WriteValue(std::string& out, const std::string& value) { out += value.empty() ? NullStr : value; }
void WriteValue(std::string& out, DateTime value) { out += DateTimeText(value); }
void WriteValue(std::string& out, TimeSpan value) { out += TimeSpanText(value); }
void WriteValue(std::string& out, GridPos value) { out += fmt::format("({}, {})", value.x, value.y); }

void DecodeValueType(std::string_view text, bool& value) { Decode(text, value, ParseFlag, "a flag"); }
void DecodeValueType(std::string_view text, int& value) { Decode(text, value, ParseInt, "a whole number"); }
void DecodeValueType(std::string_view text, std::int64_t& value) { Decode(text, value, ParseInt64, "a whole number"); }
void DecodeValueType(std::string_view text, float& value) { Decode(text, value, ParseReal, "a number"); }
void DecodeValueType(std::string_view text, double& value) { Decode(text, value, ParseReal, "a number"); }
void DecodeValueType(std::string_view text, std::string& value) { value = text == NullStr ? "" : text; }
void DecodeValueType(std::string_view text, DateTime& value) { Decode(text, value, ParseDateTime, "a date"); }
void DecodeValueType(std::string_view text, TimeSpan& value) { Decode(text, value, ParseTimeSpan, "a time span"); }
void DecodeValueType(std::string_view text, GridPos& value) { Decode(text, value, ParsePair, "a pair"); }

std::optional<std::vector<std::string_view>> SplitElements(std::string_view text, int level) {
    const std::string tag = TagText(Tag::Element, level);
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // The tag closes an element and does not merely separate two: at level 1 "a@E1:b@E1:"
        // gives "a" and "b", while "a@E1:b" is refused. Empty text gives an empty list, which is
        // no failure.
        const std::size_t end = text.find(tag);
        if (end == std::string_view::npos) return std::nullopt;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + tag.size());
    }
    return pieces;
}

std::optional<std::vector<std::string_view>> SplitArray(std::string_view text,
                                                        std::initializer_list<std::size_t> lengths, int level) {
    std::string head;
    WriteLengths(head, lengths, level);
    if (!text.starts_with(head)) return std::nullopt;

    // Several lengths describe one flat run: {2, 3} needs exactly six elements, and a zero length
    // asks for none.
    std::size_t count = 1;
    for (const std::size_t length : lengths) count *= length;
    auto pieces = SplitElements(text.substr(head.size()), level);
    if (!pieces || pieces->size() != count) return std::nullopt;
    return pieces;
}

std::optional<std::vector<NamedPiece>> SplitNamed(std::string_view text, Tag separator, int level) {
    const auto elements = SplitElements(text, level);
    if (!elements) return std::nullopt;

    const std::string tag = TagText(separator, level);
    std::vector<NamedPiece> pieces;
    std::vector<std::string_view> names;
    for (const std::string_view element : *elements) {
        // With Tag::Field at level 1, "hp@F1:30" gives the name "hp" and the text "30".
        const std::size_t at = element.find(tag);
        if (at == std::string_view::npos) return std::nullopt;
        names.push_back(element.substr(0, at));
        pieces.push_back({names.back(), element.substr(at + tag.size())});
    }
    // Sorting brings equal names side by side for adjacent_find. It works on a separate list, so
    // the pieces keep the order of the text.
    std::ranges::sort(names);
    if (std::ranges::adjacent_find(names) != names.end()) return std::nullopt;
    return pieces;
}

}  // namespace SaveText
