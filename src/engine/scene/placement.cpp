/*
 * Works out node sizes and transforms from anchors, pivots and offsets by recursing up to the
 * root, and runs the layout pass downwards. Invalidate marks a path up from a changed node, and
 * Arrange follows the marks, or changed sizes, back down, calling OnLayout on the way. Those hooks
 * set sizes through Resize or Fit.
 */
#include "engine/scene/placement.h"

#include <algorithm>

#include "engine/scene/tree.h"

namespace Placement {

Vec2 SizeOf(const NodeData& node) {
    if (node.anchor_min == node.anchor_max) return node.size_delta;
    return SizeOf(*node.parent) * (node.anchor_max - node.anchor_min) + node.size_delta;
}

Rect RectOf(const NodeData& node, Vec2 size) { return {-size * node.pivot, size - size * node.pivot}; }

Vec2 AnchorPoint(const NodeData& node, Vec2 parent_size) {
    return parent_size * (node.anchor_min + (node.anchor_max - node.anchor_min) * node.pivot - node.parent->pivot);
}

Affine ToParent(const NodeData& node, Vec2 parent_size) {
    return Affine::Place(AnchorPoint(node, parent_size) + node.position, node.rotation, node.scale);
}

Affine ToPixels(const NodeData& node) {
    return node.parent ? ToPixels(*node.parent) * ToParent(node, SizeOf(*node.parent)) : Affine();
}

// One world for all canvases, so that equal world positions always meet. It has the scale of the newest canvas.
Affine WorldToPixels() {
    const NodeData& root = Tree::state().root;
    const Vec2 canvas_scale = root.children.empty() ? Vec2{1, 1} : root.children.back()->scale;
    return Affine::Place(root.size_delta / 2, 0, canvas_scale * kUnitsPerWorldUnit);
}

void Invalidate(NodeData& node) {
    node.needs_layout = true;
    // Stops at an inactive node, since Arrange passes over it; RefreshVisibility marks the parent
    // when that changes.
    if (node.active && !node.unfinished && !node.destroyed && node.parent) Invalidate(*node.parent);
}

void Arrange(NodeData& node) {
    if (!node.needs_layout && node.arranged_size == SizeOf(node)) return;
    // Cleared before the hooks, so that an Invalidate from one of them is kept for the next pass.
    node.needs_layout = false;
    for (const auto& component : node.components)
        if (component->IsEnabled()) component->OnLayout();
    node.arranged_size = SizeOf(node);
    for (const auto& child : node.children)
        if (child->active) Arrange(*child);
}

void Settle(NodeData& node) {
    if (node.parent) Settle(*node.parent);
    Arrange(node);
}

void Resize(NodeData& node, float Vec2::*axis, float length) {
    const float span = node.anchor_max.*axis - node.anchor_min.*axis;
    // Undoes SizeOf: for a length of 180 across half of a 400 wide parent, delta is 180 - 200 =
    // -20.
    const float delta = span == 0 ? length : length - SizeOf(*node.parent).*axis * span;
    if (std::exchange(node.size_delta.*axis, delta) != delta) Tree::Touch(node);
}

void Fit(NodeData& node, float Vec2::*axis, float length) {
    // The lower limit wins if the two cross.
    Resize(node, axis, std::max(node.sizing.min.*axis, std::min(length, node.sizing.max.*axis)));
}

}  // namespace Placement
