#pragma once

#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/scene/node_data.h"

/// The visible nodes as a flat list, which both drawing and hit testing go through. For the engine only.
namespace Scenery {

struct Piece {
    NodeData* node = nullptr;
    Affine transform;  // to window pixels
    Rect rect;
    Rect clip;   // in window pixels
    Color tint;  // what the node and its ancestors do to its colours
    int order = 0;
    bool reachable = true;  // by the pointer

    bool IsInView() const { return !transform.Bounds(rect).Intersection(clip).IsEmpty(); }
};

/// Back to front, laid out and up to date. Valid until the tree changes.
const std::vector<Piece>& Pieces();

/// The topmost node that takes taps at that pixel, if any.
NodeData* HitAt(Vec2 pixel);

}  // namespace Scenery

/// What a component draws with, in its node's own units.
class Painter {
public:
    using Content = decltype(DrawItem::content);

    Painter(DrawList& list, const Scenery::Piece& piece) : list_(list), piece_(piece) {}

    const Rect& rect() const { return piece_.rect; }
    /// False when the node's rectangle lies wholly outside its masks or the window.
    bool IsInView() const { return piece_.IsInView(); }

    void Draw(const Rect& rect, Color color, Content content, const Affine& placed = {}) {
        if (color.a <= 0) return;
        list_.push_back({piece_.transform * placed, rect, piece_.clip, color * piece_.tint, std::move(content)});
    }

private:
    DrawList& list_;
    const Scenery::Piece& piece_;
};
