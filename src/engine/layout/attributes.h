#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/gfx/sprite.h"
#include "engine/layout/actions.h"

namespace Layouts {

struct Attribute;
struct Element;

/// Reads the attributes of one layout element. A value that cannot be read is logged with its file and line and gives
/// the fallback; so is, afterwards, every attribute that nobody asked for.
class Attributes {
public:
    explicit Attributes(const Element& element);

    const std::string& Tag() const;
    bool Has(std::string_view name) const;

    std::string Text(std::string_view name, std::string_view fallback = {});
    bool Flag(std::string_view name, bool fallback = false);
    float Number(std::string_view name, float fallback = 0);  // may be a sum: "24 + 3*192"
    int Whole(std::string_view name, int fallback = 0);
    std::vector<float> Numbers(std::string_view name);     // "1, 2, 3"
    Vec2 Pair(std::string_view name, Vec2 fallback = {});  // "x, y", or one number for both
    Vec2 Point(std::string_view name, Vec2 fallback);      // fractions as "x, y", or a word such as "top-left"
    Insets Edges(std::string_view name);                // "all", "horizontal, vertical" or "left, top, right, bottom"
    Color Tint(std::string_view name, Color fallback);  // "#RRGGBB", "#RRGGBBAA" or a palette name; "night/0.6"
    Sprite Picture(std::string_view name);
    std::vector<Sprite> Frames(std::string_view name);  // sprite paths: "a, b" or "Animation/dust/{0..6}"
    Binding Calls(std::string_view name);

    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices, T fallback) {
        if (!Has(name)) return fallback;
        const std::string word = Text(name);
        for (const auto& [choice, value] : choices)
            if (choice == word) return value;
        Reject(name);
        return fallback;
    }

    /// For a component with elements inside it.
    void ForEachChild(const std::function<void(Attributes&)>& read) const;

    void Reject(std::string_view name) const;
    void Fail(std::string_view message) const;
    void ReportUnread() const;

private:
    const Attribute* Read(std::string_view name);
    Sprite SpriteAt(const std::string& path) const;

    const Element& element_;
    std::vector<bool> read_;
};

/// The value of a number or of a sum with + - * / and brackets.
std::optional<float> Evaluate(std::string_view sum);
/// The fractions of a rectangle that "center", "top", "bottom-left" and the like stand for.
std::optional<Vec2> NamedPoint(std::string_view word);

}  // namespace Layouts
