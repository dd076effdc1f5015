#pragma once

#include "engine/scene/node_data.h"

/// Where nodes lie, and the pass in which layout groups and fitted texts take their sizes. For the engine only.
namespace Placement {

// --- As things stand, without laying anything out

Vec2 SizeOf(const NodeData& node);
/// Around its pivot.
Rect RectOf(const NodeData& node, Vec2 size);
/// From its parent's pivot to the point that its anchored position is measured from.
Vec2 AnchorPoint(const NodeData& node, Vec2 parent_size);
Affine ToParent(const NodeData& node, Vec2 parent_size);
Affine ToPixels(const NodeData& node);

/// From world units to window pixels.
Affine WorldToPixels();

// --- Layout

void Invalidate(NodeData& node);
/// Lays out the node and its active descendants, as far as anything has changed.
void Arrange(NodeData& node);
/// Lays out whatever the node's place and size depend on, even if it is hidden.
void Settle(NodeData& node);

/// For OnLayout: gives the node that length along `axis` (&Vec2::x or &Vec2::y).
void Resize(NodeData& node, float Vec2::*axis, float length);
/// The same within the node's limits for a fitted size.
void Fit(NodeData& node, float Vec2::*axis, float length);

}  // namespace Placement
