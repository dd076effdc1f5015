#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/text.h"
#include "engine/widgets/graphic.h"

/// A text in its node's rectangle. It takes no taps.
class Text : public ComponentOf<Text, Graphic> {
public:
    /// How language keys become texts. Until one is set, a key shows as itself.
    static void SetTranslator(std::function<std::string(std::string_view key)> translator);
    /// After a change of language: translates anew every text that was last set by key.
    static void Retranslate();
    /// The node itself if it has a text, else its child "Text" if there is one.
    static Node NodeOf(const Node& node);

    const std::string& Value() const { return value_; }
    void SetValue(std::string_view value);
    void SetKey(std::string_view key);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// Changes the size that it shrinks to in proportion.
    void SetFontSize(float size);
    /// Draws only the first part of the characters, 0 to 1. Setting a value shows all of them again.
    void SetShownShare(float share);

    /// What it takes up at full font size when it wraps at that width; 0 sets no limit.
    Vec2 PreferredSize(float width) const;
    bool Overflows();
    /// The size that its letters are drawn at in its box: the style's, or less if it had to shrink.
    float ShownFontSize();
    /// Where its lines lie in its rectangle `box`, in its node's units.
    Rect LinesIn(const Rect& box);

    void OnLayout() override;
    void OnDraw(Painter& painter) override;

private:
    void Show(std::string_view value);
    void Invalidate();
    const TextBlock& BlockFor(Vec2 box);

    std::string value_;
    std::string key_;
    TextStyle style_;
    float shown_share_ = 1;
    std::optional<TextBlock> block_;
    Vec2 block_box_;
};
