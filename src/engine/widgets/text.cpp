/*
 * Keeps a string laid out as a block of lines and draws it. Both setters go through Show, which
 * drops the block when the string changes; BlockFor builds it again when drawing or measuring next
 * asks for it. Texts set by key remember the key, so that a new translator can replace their
 * strings.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/state.h"
#include "engine/scene/placement.h"
#include "engine/scene/scenery.h"
#include "engine/scene/stage.h"

namespace {

// A box that differs by less than this keeps its lines: a stretched rectangle's size wavers in the last digits.
constexpr float kBoxTolerance = 0.01f;

struct Translation {
    std::function<std::string(std::string_view)> translate = [](std::string_view key) { return std::string(key); };
};

}  // namespace

void Text::SetTranslator(std::function<std::string(std::string_view)> translator) {
    AppState<Translation>().translate = std::move(translator);
    Retranslate();
}

void Text::Retranslate() {
    for (const Node& canvas : Stage::Canvases())
        for (Text* text : canvas.GetAll<Text>())
            if (!text->key_.empty()) text->SetKey(text->key_);
}

Node Text::NodeOf(const Node& node) {
    if (node.TryGet<Text>()) return node;
    const Node label = node.TryFind("Text");
    return label.data() ? label : node;
}

void Text::SetValue(std::string_view value) {
    // Forgetting the key keeps Retranslate from overwriting a text that was set directly.
    Show(value);
    key_.clear();
}

void Text::SetKey(std::string_view key) {
    key_ = key;
    Show(key_.empty() ? "" : AppState<Translation>().translate(key_));
}

void Text::Show(std::string_view value) {
    // This precedes the early return, so that setting the same value again also ends a partial
    // display.
    SetShownShare(1);
    if (value == value_) return;
    value_ = value;
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (Change(style_, style)) Invalidate();
}

void Text::SetFontSize(float size) {
    TextStyle style = style_;
    // The ratio needs the old size, so this comes before the assignment: going from 40 to 60 turns
    // a minimum of 20 into 30.
    style.min_size *= size / style.size;
    style.size = size;
    SetStyle(style);
}

void Text::SetShownShare(float share) { Change(shown_share_, std::clamp(share, 0.f, 1.f)); }

void Text::Invalidate() {
    block_.reset();
    RequestRedraw();
    // The node's own size depends on the text only when it is fitted to it.
    if (owner() && (owner()->sizing.fit_width || owner()->sizing.fit_height)) RequestLayout();
}

Vec2 Text::PreferredSize(float width) const {
    if (value_.empty()) return {};
    TextStyle full_size = style_;
    full_size.min_size = 0;
    const Vec2 size = TextBlock(value_, full_size, {std::max(width, 0.f), 0}).Size();
    // Rounding up keeps a fitted box from being a fraction too small for its text.
    return {std::ceil(size.x), std::ceil(size.y)};
}

const TextBlock& Text::BlockFor(Vec2 box) {
    // The comparison is with the box last laid out for, not the last one asked for, so small
    // drifts add up until they pass the tolerance.
    if (!block_ || (box - block_box_).Length() > kBoxTolerance) {
        block_.emplace(value_, style_, Vec2{std::max(box.x, 0.f), std::max(box.y, 0.f)});
        block_box_ = box;
    }
    return *block_;
}

bool Text::Overflows() { return !value_.empty() && BlockFor(node().Size()).Overflows(); }

float Text::ShownFontSize() { return BlockFor(node().Size()).FontSize(); }

Rect Text::LinesIn(const Rect& box) { return BlockFor(box.Size()).LinesIn(box); }

void Text::OnLayout() {
    NodeData& box = *owner();
    if (box.sizing.fit_width) Placement::Fit(box, &Vec2::x, PreferredSize(0).x);
    // The height comes second because it depends on where the lines wrap at the width just fitted.
    if (box.sizing.fit_height) Placement::Fit(box, &Vec2::y, PreferredSize(Placement::SizeOf(box).x).y);
}

void Text::OnDraw(Painter& painter) {
    // A box with no width or height sets no limit, so its text may well be in view though the box is not.
    if (value_.empty() || (!painter.rect().IsEmpty() && !painter.IsInView())) return;
    const TextBlock& block = BlockFor(painter.rect().Size());
    // The cast rounds down, so half of 9 characters shows 4; -1 stands for the whole text.
    const int shown = shown_share_ < 1 ? static_cast<int>(shown_share_ * static_cast<float>(block.Length())) : -1;
    painter.Draw(painter.rect(), GetColor(), TextDraw{block, shown});
}
