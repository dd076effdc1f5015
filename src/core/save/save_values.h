#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/grid.h"
#include "engine/base/clock.h"

// The pieces that save_text.h builds its format from: single values, and the tags around them.
namespace SaveText {

inline constexpr std::string_view NullStr = "@N:";

// A tag is "@", one of these letters, the nesting level and ":".
enum class Tag : char { Element = 'E', Dictionary = 'D', Field = 'F', Array = 'A' };

void WriteTag(std::string& out, Tag tag, int level);
void WriteLengths(std::string& out, std::initializer_list<std::size_t> lengths, int level);

void WriteValue(std::string& out, bool value);
void WriteValue(std::string& out, int value);
void WriteValue(std::string& out, std::int64_t value);
void WriteValue(std::string& out, float value);
void WriteValue(std::string& out, double value);
void WriteValue(std::string& out, const std::string& value);
void WriteValue(std::string& out, DateTime value);
void WriteValue(std::string& out, TimeSpan value);
void WriteValue(std::string& out, GridPos value);

// A text that does not read as its type gives that type's zero.
void DecodeValueType(std::string_view text, bool& value);
void DecodeValueType(std::string_view text, int& value);
void DecodeValueType(std::string_view text, std::int64_t& value);
void DecodeValueType(std::string_view text, float& value);
void DecodeValueType(std::string_view text, double& value);
void DecodeValueType(std::string_view text, std::string& value);
void DecodeValueType(std::string_view text, DateTime& value);
void DecodeValueType(std::string_view text, TimeSpan& value);
void DecodeValueType(std::string_view text, GridPos& value);

struct NamedPiece {
    std::string_view name;
    std::string_view text;
};

// Each of these answers nothing when the text is not built that way: a cut-off end, a missing tag, a repeated name,
// other lengths than those expected.
std::optional<std::vector<std::string_view>> SplitElements(std::string_view text, int level);
std::optional<std::vector<std::string_view>> SplitArray(std::string_view text,
                                                        std::initializer_list<std::size_t> lengths, int level);
std::optional<std::vector<NamedPiece>> SplitNamed(std::string_view text, Tag separator, int level);

}  // namespace SaveText
