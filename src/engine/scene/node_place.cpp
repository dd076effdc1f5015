/*
 * Reads and changes a node's place. The stored form is anchors, pivot, anchored position and size
 * delta; local and world positions and sizes are worked out from these through Placement. Queries
 * settle pending layout first, so they may do real work, and setters built on them do too. Setters
 * store a value, ask for a redraw if it differs, and invalidate layout where the rectangle's shape
 * is affected.
 */
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/placement.h"
#include "engine/scene/tree.h"

namespace {

// Queries see the result of layout at once, without waiting for the frame's end.
NodeData* Settled(const Node& node) {
    if (node.data()) Placement::Settle(*node.data());
    return node.data();
}

template <class T>
bool Change(const Node& node, T NodeTraits::*field, T value) {
    // Reports true only for a real change, so callers can skip layout when the same value is set
    // again.
    if (!node.data() || std::exchange(node.data()->*field, value) == value) return false;
    Tree::Touch(*node.data());
    return true;
}

Node Reshape(const Node& node, Vec2 NodeTraits::*field, Vec2 value) {
    if (Change(node, field, value)) Placement::Invalidate(*node.data());
    return node;
}

Node SetLength(const Node& node, float Vec2::*axis, float length) {
    // Layout is settled first, so that the resize starts from the node's current rectangle and no
    // pending pass comes in between.
    if (NodeData* data = Settled(node)) {
        Placement::Resize(*data, axis, length);
        Placement::Invalidate(*data);
    }
    return node;
}

Vec2 AnchorPointOf(const NodeData& node) { return Placement::AnchorPoint(node, Placement::SizeOf(*node.parent)); }

}  // namespace

Vec2 Node::AnchoredPosition() const { return Settled(*this) ? data()->position : Vec2(); }

Node Node::SetAnchoredPosition(Vec2 position) const {
    // A plain move leaves layout alone; only a node that reports its moves makes its parent
    // arrange again.
    if (Change(*this, &NodeTraits::position, position) && data()->reports_moves) Placement::Invalidate(*data()->parent);
    return *this;
}

Node Node::SetAnchorX(float x) const { return SetAnchoredPosition({x, AnchoredPosition().y}); }

Node Node::SetAnchorY(float y) const { return SetAnchoredPosition({AnchoredPosition().x, y}); }

Vec2 Node::LocalPosition() const { return Settled(*this) ? AnchorPointOf(*data()) + data()->position : Vec2(); }

Node Node::SetLocalPosition(Vec2 position) const {
    // The inverse of LocalPosition: with the anchor point at (50, 0), a local position of (80, 10)
    // is stored as (30, 10).
    return Settled(*this) ? SetAnchoredPosition(position - AnchorPointOf(*data())) : *this;
}

Vec2 Node::WorldPosition() const {
    return Settled(*this) ? Placement::WorldToPixels().Inverse().Apply(Placement::ToPixels(*data()).origin) : Vec2();
}

Node Node::SetWorldPosition(Vec2 position) const {
    if (!Settled(*this)) return *this;
    // Goes from world units to pixels, then through the parent's inverse transform to local units,
    // where SetLocalPosition takes off the anchor point.
    const Vec2 pixel = Placement::WorldToPixels().Apply(position);
    return SetLocalPosition(Placement::ToPixels(*data()->parent).Inverse().Apply(pixel));
}

Vec2 Node::Size() const { return Settled(*this) ? Placement::SizeOf(*data()) : Vec2(); }

Node Node::SetSize(Vec2 size) const { return SetWidth(size.x).SetHeight(size.y); }

Node Node::SetWidth(float width) const { return SetLength(*this, &Vec2::x, width); }

Node Node::SetHeight(float height) const { return SetLength(*this, &Vec2::y, height); }

Vec2 Node::SizeDelta() const { return Settled(*this) ? data()->size_delta : Vec2(); }

Node Node::SetSizeDelta(Vec2 delta) const { return Reshape(*this, &NodeTraits::size_delta, delta); }

Node Node::SetAnchors(Vec2 min, Vec2 max) const {
    Reshape(*this, &NodeTraits::anchor_min, min);
    return Reshape(*this, &NodeTraits::anchor_max, max);
}

Node Node::SetPivot(Vec2 pivot) const { return Reshape(*this, &NodeTraits::pivot, pivot); }

Node Node::SetOffsets(Vec2 lower_left, Vec2 upper_right) const {
    if (!data()) return *this;
    const Vec2 delta = upper_right - lower_left;
    // The position belongs to the pivot, so it lies that fraction of the way between the corners'
    // offsets. Offsets (10, 20) and (-10, -20) give a delta of (-20, -40) and, with a central
    // pivot, position (0, 0).
    return SetSizeDelta(delta).SetAnchoredPosition(lower_left + delta * data()->pivot);
}

Vec2 Node::Scale() const { return data() ? data()->scale : Vec2(); }

Node Node::SetScale(Vec2 scale) const {
    // Scale and rotation only ask for a redraw; they do not enter the stored size, so layout is
    // not invalidated.
    Change(*this, &NodeTraits::scale, scale);
    return *this;
}

float Node::Rotation() const { return data() ? data()->rotation : 0; }

Node Node::SetRotation(float degrees) const {
    Change(*this, &NodeTraits::rotation, degrees);
    return *this;
}
