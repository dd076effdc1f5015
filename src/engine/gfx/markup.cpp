/*
 * Turns text with angle-bracket tags into a flat list of characters, each with the colour and size
 * in force where it stands. ParseMarkup offers each bracketed piece to OpenTags, which keeps
 * separate stacks for colours and sizes; a piece that it refuses stays in the text.
 */
#include "engine/gfx/markup.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace {

constexpr double kLargestSize = 1000;

class OpenTags {
public:
    /// `tag` is what stands between the angle brackets. False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (const auto color = Color::Parse(ValueOf(tag, "color="))) {
            colors_.push_back(*color);
            return true;
        }
        if (const auto size = ParseDouble(ValueOf(tag, "size=")); size && *size > 0 && *size <= kLargestSize) {
            sizes_.push_back(static_cast<float>(*size));
            return true;
        }
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    MarkedCharacter Mark(char32_t code) const {
        MarkedCharacter character{code};
        if (!colors_.empty()) character.color = colors_.back();
        if (!sizes_.empty()) character.size = sizes_.back();
        return character;
    }

private:
    static std::string ValueOf(std::string_view tag, std::string_view prefix) {
        return tag.starts_with(prefix) ? ReplaceAll(tag.substr(prefix.size()), "\"", "") : "";
    }

    // A closing tag with nothing open still counts as a tag, so it vanishes from the text and
    // changes nothing.
    static bool Close(auto& open) {
        if (!open.empty()) open.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a refused "<" is taken as text and the loop moves on. In
        // "<x<b>" the tag "x<b" is refused, "<x" becomes text, and "<b>" is then read as a tag.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        for (const char32_t code : DecodeUtf8(plain)) characters.push_back(tags.Mark(code));
        text.remove_prefix(plain.size());
    }
    return characters;
}
