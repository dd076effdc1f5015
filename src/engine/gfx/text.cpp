/*
 * Breaks a text into lines and gives every character a size and a pen position, shrinking the
 * whole until it fits its box or reaches the smallest size allowed. A TextBlock reads its
 * characters once; SetToFit then runs a new Typesetter over them for each size it tries and keeps
 * the first layout that will do. Within one run, the lines are cut first, then measured, then
 * placed. Pens count downwards from the top left corner of the lines, while LinesIn answers with y
 * pointing up.
 */
#include "engine/gfx/text.h"

#include <algorithm>
#include <span>

#include "engine/base/strings.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/markup.h"
#include "engine/gfx/text_layout.h"

namespace {

// As shares of the size. The baseline puts the middle of capitals and ideographs at the middle of the line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.975f;
constexpr float kBlankInLine = kLineHeight - 1;

constexpr float kShrinkStep = 0.95f;
// Takes up rounding in the sums, so that a text exactly as wide as its box neither wraps nor
// counts as overflowing.
constexpr float kSlack = 0.01f;

// The range is open at the top, so kana, Hangul syllables, fullwidth forms and emoji count too,
// and lines may break beside them.
bool IsIdeographic(char32_t code) { return code >= 0x2E80; }

bool IsAnyOf(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }

// What no line may start with, and what no line may end with.
constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉〕］｝”’…%,.!?:;)";
constexpr std::u32string_view kOpening = U"（《「『【〈〔［｛“‘(";

// What forbids a break is tested first and wins: an ideograph allows one on either side, yet not
// before "，". In a run of spaces the break falls after the last one.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || IsAnyOf(after, kClosing) || IsAnyOf(before, kOpening)) return false;
    // "well-known" may break after its hyphen, but "3-4" may not, since digits come before 'A'.
    const bool after_hyphen = before == U'-' && after >= U'A';
    return before == U' ' || after_hyphen || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<MarkedCharacter> Read(std::string_view text, bool rich) {
    if (rich) return ParseMarkup(text);
    std::vector<MarkedCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code});
    return characters;
}

/// Lays a text out at one font size.
class Typesetter {
public:
    using Characters = std::span<const MarkedCharacter>;

    Typesetter(const TextStyle& style, Vec2 box, float font_size) : style_(style), box_(box), font_size_(font_size) {}

    TextLayout Set(Characters text) {
        const std::vector<Characters> lines = BreakLines(text);
        TextLayout layout{.style = style_, .font_size = font_size_};
        layout.characters.reserve(text.size());
        // The widest line must be known before any is placed, as the others are aligned within its
        // width.
        for (const Characters line : lines) layout.size.x = std::max(layout.size.x, WidthOf(line));
        float top = 0;
        for (const Characters line : lines) {
            const float size = LargestSizeIn(line);
            Place(line, {(layout.size.x - WidthOf(line)) * Indent(), top + size * kBaseline}, layout);
            // The height is taken before the spacing is added, so nothing is counted below the
            // last line. Two lines of size 36 with a spacing of 1.2 start at 0 and 54, and are 54
            // + 45 = 99 high.
            layout.size.y = top + size * kLineHeight;
            top += size * kLineHeight * style_.line_spacing + style_.extra_line_gap;
        }
        // The blank share of one line is forgiven: a single line of size 36 is 45 high, but 45 - 9
        // = 36 still fits a box 36 high.
        layout.overflows = (box_.x > 0 && layout.size.x > box_.x + kSlack) ||
                           (box_.y > 0 && layout.size.y - font_size_ * kBlankInLine > box_.y + kSlack);
        return layout;
    }

    bool SplitAWord() const { return split_a_word_; }

private:
    // Sizes set on single characters shrink along with the rest: 48 in a style of 36 becomes 24
    // when the text is tried at 18.
    float SizeOf(const MarkedCharacter& character) const {
        return character.size ? *character.size * font_size_ / style_.size : font_size_;
    }

    float AdvanceOf(const MarkedCharacter& character) const {
        if (character.code < U' ') return 0;
        // The gap is in canvas units and stays the same when the font shrinks.
        return Fonts::Advance(character.code) * SizeOf(character) + style_.extra_letter_gap;
    }

    // Blanks at the end are left out, or they would push centred and right-aligned lines to the
    // left.
    float WidthOf(Characters line) const {
        while (!line.empty() && line.back().code <= U' ') line = line.first(line.size() - 1);
        float width = 0;
        for (const MarkedCharacter& character : line) width += AdvanceOf(character);
        return width;
    }

    // A newline counts with its own size, so an empty line keeps its height.
    float LargestSizeIn(Characters line) const {
        float size = 0;
        for (const MarkedCharacter& character : line) size = std::max(size, SizeOf(character));
        return size;
    }

    float Indent() const {
        return style_.horizontal == HorizontalAlign::Left ? 0 : style_.horizontal == HorizontalAlign::Right ? 1 : 0.5f;
    }

    // Counts the newline that ends the line, if there is one. The result is at least 1 for any
    // text that is not empty, which BreakLines needs in order to come to an end.
    size_t LengthOfFirstLine(Characters text) {
        const bool wraps = style_.wrap && box_.x > 0;
        size_t last_break = 0;
        float width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i].code == U'\n') return i + 1;
            if (i > 0 && MayBreakBetween(text[i - 1].code, text[i].code)) last_break = i;
            width += AdvanceOf(text[i]);
            // Spaces may hang over the edge, as WidthOf ignores them at the end of a line. The
            // first character is taken even if it is wider than the box.
            if (!wraps || i == 0 || text[i].code == U' ' || width <= box_.x + kSlack) continue;
            split_a_word_ |= last_break == 0;
            if (last_break > 0) return last_break;
            // A word cut in two still keeps its punctuation with it.
            while (i > 1 && IsAnyOf(text[i].code, kClosing)) --i;
            return i;
        }
        return text.size();
    }

    /// Whether a line of that length would leave the rest of its paragraph as one ideograph with nothing after it but
    /// closing punctuation, which reads as a stray character.
    bool LeavesALoneIdeograph(Characters text, size_t length) const {
        // With a length of 1 there is nothing to give away: the line would become empty and
        // BreakLines would never move on.
        if (length < 2 || length >= text.size() || text[length - 1].code == U'\n') return false;
        Characters rest = text.subspan(length);
        rest = rest.first(std::ranges::find(rest, U'\n', &MarkedCharacter::code) - rest.begin());
        if (rest.empty() || !IsIdeographic(rest[0].code) || IsAnyOf(rest[0].code, kClosing)) return false;
        if (!std::ranges::all_of(rest.subspan(1), [](const MarkedCharacter& c) { return IsAnyOf(c.code, kClosing); }))
            return false;
        // The shorter line must end at a proper break too, and what moves down must fit. Six
        // ideographs in a box for five become 4 and 2 instead of 5 and 1.
        return MayBreakBetween(text[length - 2].code, text[length - 1].code) &&
               WidthOf(text.subspan(length - 1, rest.size() + 1)) <= box_.x + kSlack;
    }

    // The lines are views into the text and together cover all of it, blanks included. A newline
    // at the very end adds no empty line after it.
    std::vector<Characters> BreakLines(Characters text) {
        std::vector<Characters> lines;
        while (!text.empty()) {
            size_t length = LengthOfFirstLine(text);
            // Carry one more character down to keep it company.
            if (LeavesALoneIdeograph(text, length)) --length;
            lines.push_back(text.first(length));
            text = text.subspan(length);
        }
        return lines;
    }

    void Place(Characters line, Vec2 pen, TextLayout& layout) const {
        for (const MarkedCharacter& character : line) {
            layout.characters.push_back({character.code, character.color, SizeOf(character), pen});
            pen.x += AdvanceOf(character);
        }
    }

    const TextStyle& style_;
    Vec2 box_;
    float font_size_;
    // Stays set once any line has cut a word, so each size needs a Typesetter of its own.
    bool split_a_word_ = false;
};

// A cut word is reason to shrink even when the lines fit. From 36 with a minimum of 33, the sizes
// tried are 36, 34.2 and 33; the last is kept whether it fits or not.
TextLayout SetToFit(std::span<const MarkedCharacter> text, const TextStyle& style, Vec2 box) {
    const float smallest = style.min_size > 0 ? std::min(style.min_size, style.size) : style.size;
    for (float size = style.size;; size = std::max(smallest, size * kShrinkStep)) {
        Typesetter typesetter(style, box, size);
        TextLayout layout = typesetter.Set(text);
        if (size <= smallest || (!layout.overflows && !typesetter.SplitAWord())) return layout;
    }
}

}  // namespace

// The characters from Read last until this whole expression is done, which the spans into them
// rely on; the layout holds copies.
TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box)
    : layout_(std::make_shared<TextLayout>(SetToFit(Read(text, style.rich), style, box))) {}

Vec2 TextBlock::Size() const { return layout_ ? layout_->size : Vec2{}; }

Rect TextBlock::LinesIn(const Rect& box) const {
    if (!layout_) return {box.min, box.min};
    // Negative when the text is larger than the box; centred text then sticks out equally on both
    // sides.
    const Vec2 spare = box.Size() - layout_->size;
    const HorizontalAlign horizontal = layout_->style.horizontal;
    const VerticalAlign vertical = layout_->style.vertical;
    const float left = horizontal == HorizontalAlign::Left ? 0 : horizontal == HorizontalAlign::Right ? 1 : 0.5f;
    const float top = vertical == VerticalAlign::Top ? 0 : vertical == VerticalAlign::Bottom ? 1 : 0.5f;
    const Vec2 top_left{box.min.x + spare.x * left, box.max.y - spare.y * top};
    return {{top_left.x, top_left.y - layout_->size.y}, {top_left.x + layout_->size.x, top_left.y}};
}

float TextBlock::FontSize() const { return layout_ ? layout_->font_size : 0; }

bool TextBlock::Overflows() const { return layout_ && layout_->overflows; }

// Spaces and newlines count as well, since Place adds an entry for each.
int TextBlock::Length() const { return layout_ ? static_cast<int>(layout_->characters.size()) : 0; }

std::string StripMarkup(std::string_view text) {
    std::u32string plain;
    for (const MarkedCharacter& character : ParseMarkup(text)) plain += character.code;
    return EncodeUtf8(plain);
}

bool FontsHave(char32_t character) { return Fonts::Has(character); }
