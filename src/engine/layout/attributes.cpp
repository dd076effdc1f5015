/*
 * Turns the text of a layout element's attributes into typed values such as numbers, points,
 * colors, sprites and bindings. The getters go through Read, which marks the attribute as read; an
 * absent one gives a fallback or an empty value, and a malformed one is reported with its place.
 * ReportUnread then complains of attributes that nobody asked for, so it has to come after all the
 * reading.
 */
#include "engine/layout/attributes.h"

#include <charconv>
#include <cmath>

#include "engine/layout/element.h"
#include "engine/layout/library.h"

namespace Layouts {

namespace {

// Works a sum out by recursive descent: Sum adds up Products, which multiply Factors, so "2+3*4"
// is 14. A mistake only clears `sound_`; parsing runs on and Result discards the value.
class Calculator {
public:
    explicit Calculator(std::string_view text) : rest_(text) {}

    std::optional<float> Result() {
        const float value = Sum();
        SkipBlanks();
        // Text left over, as in "12px", spoils the result, and so does a division by zero, which
        // is not finite.
        return sound_ && rest_.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    float Sum() {
        // Looping rather than recursing works from left to right: "10-4-3" is 3.
        for (float value = Product();;) {
            if (Eat('+'))
                value += Product();
            else if (Eat('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Eat('*'))
                value *= Factor();
            else if (Eat('/'))
                value /= Factor();
            else
                return value;
        }
    }

    float Factor() {
        // The sign belongs to the factor alone and may be repeated: "--2" is 2.
        if (Eat('-')) return -Factor();
        if (Eat('(')) {
            const float value = Sum();
            if (!Eat(')')) sound_ = false;
            return value;
        }
        float value = 0;
        // Blanks are already gone, since both calls of Eat skip them and from_chars would not.
        // Where no number stands, `end` stays at the start and the value at 0.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) sound_ = false;
        rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
        return value;
    }

    bool Eat(char symbol) {
        SkipBlanks();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void SkipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    std::string_view rest_;
    bool sound_ = true;
};

std::optional<Color> PlainColor(std::string_view word) {
    // An entry of the kit goes before the built-in reading of the word. Its value is not looked up
    // again, so it must be "clear" or something Color::Parse knows.
    if (const Element* entry = Library::Kit().Find("color", word).element) word = entry->Value("value");
    return word == "clear" ? kClear : Color::Parse(word);
}

// Spells out a "{first..last}" in the path.
void AppendFrames(std::string_view path, std::vector<std::string>& frames) {
    // A search that starts from npos finds npos again, so `close` alone tells whether all three
    // marks are there, in order.
    const size_t open = path.find('{');
    const size_t dots = path.find("..", open);
    const size_t close = path.find('}', dots);
    if (close == path.npos) {
        frames.emplace_back(path);
        return;
    }
    // A bound may be a sum; one that cannot be read counts as 0.
    const int first = static_cast<int>(Evaluate(path.substr(open + 1, dots - open - 1)).value_or(0));
    const int last = static_cast<int>(Evaluate(path.substr(dots + 2, close - dots - 2)).value_or(0));
    // The range includes both ends and may run backwards: "walk{3..1}" gives walk3, walk2 and
    // walk1. Leading zeros are not kept.
    const int step = last < first ? -1 : 1;
    for (int i = first; i != last + step; i += step)
        frames.push_back(std::string(path.substr(0, open)).append(std::to_string(i)).append(path.substr(close + 1)));
}

}  // namespace

std::optional<float> Evaluate(std::string_view sum) { return Calculator(sum).Result(); }

std::optional<Vec2> NamedPoint(std::string_view word) {
    // Starting from the middle lets one word settle one axis: "left" is (0, 0.5), "top-right" is
    // (1, 1).
    Vec2 point{0.5f, 0.5f};
    for (const std::string_view part : ListItems(word, '-')) {
        if (part == "left")
            point.x = 0;
        else if (part == "right")
            point.x = 1;
        else if (part == "bottom")
            point.y = 0;
        else if (part == "top")
            point.y = 1;
        else if (part != "center")
            return std::nullopt;
    }
    return point;
}

// Keeps a reference, so the element must outlive this. `read_` has one flag for each attribute, in
// the same order.
Attributes::Attributes(const Element& element) : element_(element), read_(element.attributes.size()) {}

const std::string& Attributes::Tag() const { return element_.tag; }

// Does not mark the attribute as read, so one that is only asked about here still gets reported.
bool Attributes::Has(std::string_view name) const { return element_.Find(name) != nullptr; }

const Attribute* Attributes::Read(std::string_view name) {
    const Attribute* attribute = element_.Find(name);
    // Find points into the element's own list, so the distance from its start is the index of the
    // flag.
    if (attribute) read_[static_cast<size_t>(attribute - element_.attributes.data())] = true;
    return attribute;
}

std::string Attributes::Text(std::string_view name, std::string_view fallback) {
    const Attribute* attribute = Read(name);
    return attribute ? attribute->value : std::string(fallback);
}

bool Attributes::Flag(std::string_view name, bool fallback) {
    return Choice<bool>(name, {{"true", true}, {"false", false}}, fallback);
}

float Attributes::Number(std::string_view name, float fallback) {
    const Attribute* attribute = Read(name);
    if (!attribute) return fallback;
    const std::optional<float> number = Evaluate(attribute->value);
    if (!number) Reject(name);
    return number.value_or(fallback);
}

int Attributes::Whole(std::string_view name, int fallback) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
    return static_cast<int>(std::lround(Number(name, static_cast<float>(fallback))));
}

std::vector<float> Attributes::Numbers(std::string_view name) {
    const std::string list = Text(name);
    std::vector<float> numbers;
    for (const std::string_view item : ListItems(list, ',')) {
        const std::optional<float> number = Evaluate(item);
        if (!number) {
            Reject(name);
            // One bad item discards the whole list, so callers treat it like an absent one.
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 Attributes::Pair(std::string_view name, Vec2 fallback) {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 2) Reject(name);
    // A single number serves for both axes: "8" gives (8, 8).
    return numbers.empty() ? fallback : Vec2{numbers.front(), numbers.back()};
}

Vec2 Attributes::Point(std::string_view name, Vec2 fallback) {
    if (!Has(name)) return fallback;
    // Names are tried first; what is not a name is read as numbers, and Numbers reports it if it
    // is neither.
    const std::optional<Vec2> named = NamedPoint(Text(name));
    return named ? *named : Pair(name, fallback);
}

Insets Attributes::Edges(std::string_view name) {
    const std::vector<float> n = Numbers(name);
    switch (n.size()) {
        case 0: return {};
        case 1:
        // Two numbers are the sides, then top and bottom: "10,4" gives 10 left and right, 4 above
        // and below. A single one is both front and back, so it serves for all four edges.
        case 2: return {.left = n.front(), .top = n.back(), .right = n.front(), .bottom = n.back()};
        case 4: return {.left = n[0], .top = n[1], .right = n[2], .bottom = n[3]};
        default: Reject(name); return {};
    }
}

Color Attributes::Tint(std::string_view name, Color fallback) {
    const Attribute* attribute = Read(name);
    if (!attribute) return fallback;
    const std::string_view text = attribute->value;
    const size_t slash = text.find('/');
    std::optional<Color> color = PlainColor(text.substr(0, slash));
    // What follows the first slash scales the color's own alpha, which is 1 without a slash: an
    // alpha of 0.8 with "/0.5" becomes 0.4. It may be a sum itself.
    const std::optional<float> alpha = slash == text.npos ? 1.f : Evaluate(text.substr(slash + 1));
    if (!color || !alpha) {
        Reject(name);
        return fallback;
    }
    color->a *= *alpha;
    return *color;
}

Sprite Attributes::Picture(std::string_view name) {
    const std::string path = Text(name);
    return path.empty() ? Sprite() : SpriteAt(path);
}

Sprite Attributes::SpriteAt(const std::string& path) const {
    Sprite sprite = Sprites::TryGet(path);
    // The empty sprite is still returned, so Frames keeps its count and order when a picture is
    // missing.
    if (!sprite) Fail("no sprite " + path);
    return sprite;
}

std::vector<Sprite> Attributes::Frames(std::string_view name) {
    const std::string list = Text(name);
    std::vector<std::string> paths;
    for (const std::string_view path : ListItems(list, ',')) AppendFrames(path, paths);
    std::vector<Sprite> frames;
    for (const std::string& path : paths) frames.push_back(SpriteAt(path));
    return frames;
}

Binding Attributes::Calls(std::string_view name) {
    const Attribute* attribute = Read(name);
    // The place goes along, since a wrong call only shows when the binding runs.
    return attribute ? Binding(attribute->value, attribute->where) : Binding();
}

void Attributes::ForEachChild(const std::function<void(Attributes&)>& read) const {
    for (const Element& child : element_.children) {
        // Lives only for this turn of the loop, so `read` must not keep it, and must read all it
        // wants before returning, as the unread ones are reported right after.
        Attributes attributes(child);
        read(attributes);
        attributes.ReportUnread();
    }
}

void Attributes::Reject(std::string_view name) const {
    if (const Attribute* attribute = element_.Find(name))
        LayoutError(attribute->where, attribute->name + " cannot be \"" + attribute->value + '"');
}

void Attributes::Fail(std::string_view message) const { LayoutError(element_.where, message); }

void Attributes::ReportUnread() const {
    for (size_t i = 0; i < read_.size(); ++i) {
        const Attribute& attribute = element_.attributes[i];
        // A dot in the name marks an attribute meant for an inner node.
        const bool for_inner_node = attribute.name.find('.') != std::string::npos;
        // A style may dress inner nodes that only some of its users have.
        if (read_[i] || (for_inner_node && attribute.source != Attribute::Source::Written)) continue;
        Fail(for_inner_node ? "no inner node for " + attribute.name
                            : attribute.name + " means nothing on this <" + element_.tag + '>');
    }
}

}  // namespace Layouts
