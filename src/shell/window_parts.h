// What every window does with the parts of the widget kit (docs/KIT.md).
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

// --- Panels

/// Shows the panel, springs it from nothing to full size and plays the pop-up sound.
Node PopOpen(const Node& panel);
/// Shrinks the panel, hides it and runs `then`. Opening it again meanwhile first finishes the close.
void PopClose(const Node& panel, const Action& then = {});

// --- Lists. The first child of `content` is the hidden sample that every entry is a copy of.

/// "ScrollView/Viewport/Content" below the window.
Node ListContent(const Node& window);
/// How tall a scroll view must be to show all of its list, whose content a layout or a recycled list sizes.
float WholeListHeight(const Node& view);
Node ClearList(const Node& content);
Node AddEntry(const Node& content);
/// Makes the list anew, calling `fill(entry, element)` for each element.
template <class Range, class Fill>
void FillList(const Node& content, const Range& elements, Fill fill) {
    ClearList(content);
    for (const auto& element : elements) fill(AddEntry(content), element);
}

// --- Bars

inline constexpr float kBarSeconds = 0.2f;

/// Makes "pro" that fraction of the bar's width, kept between empty and full.
void SetBar(const Node& bar, double fraction);
Tween TweenBar(const Node& bar, double fraction, float seconds = kBarSeconds);
/// Sets the bar and writes "value/most" on it.
void ShowProgress(const Node& bar, double value, double most);

// --- States

/// Shows the pair's child "yes" or its child "no".
void ShowOnOff(const Node& pair, bool on);
/// Shows the first `count` children of "light".
void ShowStars(const Node& stars, int count);
/// Shows the "On" of that child of the row of tabs, and of no other.
void SelectTab(const Node& tabs, int index);
/// Gives a kit button its face back, or the dull one. It stays tappable, so that it can say why it refuses.
void ShowAvailable(const Node& button, bool available, std::string_view kind = "gold");
/// Lets a swipe over `area`, the kit's PageDots, slide between two pages that lie a screen's width apart.
void SwipeBetween(const Node& area, const Node& first, const Node& second);
