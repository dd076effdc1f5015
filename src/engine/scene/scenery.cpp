/*
 * Flattens the visible tree into a list of pieces, each with its transform, clip, tint and order
 * worked out from its parent's piece. Pieces rebuilds the list only when Tree has marked it stale,
 * and otherwise hands out the cached one. Drawing walks the list forwards and HitAt backwards, so
 * the two agree on what is on top.
 */
#include "engine/scene/scenery.h"

#include <algorithm>

#include "engine/base/state.h"
#include "engine/scene/placement.h"
#include "engine/scene/tree.h"

namespace Scenery {
namespace {

struct Cache {
    std::vector<Piece> pieces;
};

Piece PieceOf(NodeData& node, const Piece& parent, const Rect& window) {
    const Vec2 parent_size = parent.rect.Size();
    Piece piece = parent;
    piece.node = &node;
    piece.rect = Placement::RectOf(node, parent_size * (node.anchor_max - node.anchor_min) + node.size_delta);
    piece.transform = parent.transform * Placement::ToParent(node, parent_size);
    if (node.squeeze != 1) {
        // Shrinks about the rectangle's centre: with the centre at 100 and a squeeze of 0.9, the
        // shift of 10 plus 0.9 * 100 gives 100 again.
        const Vec2 towards_center = piece.rect.Center() * (1 - node.squeeze);
        piece.transform = piece.transform * Affine::Place(towards_center, 0, {node.squeeze, node.squeeze});
    }
    piece.tint = parent.tint * Color{node.brightness, node.brightness, node.brightness, node.opacity};
    if (node.taps == Taps::Through) piece.reachable = false;
    if (node.sorting_order) {
        piece.order = *node.sorting_order;
        // A node with its own order leaves its ancestors' masks, and its descendants inherit both.
        piece.clip = window;
    }
    return piece;
}

void CollectChildren(const Piece& parent, const Rect& window, std::vector<Piece>& pieces) {
    for (const auto& child : parent.node->children) {
        if (!child->visible) continue;
        Piece piece = PieceOf(*child, parent, window);
        // A flattened transform has no inverse for IsHit to use, and all below it is flat as well.
        if (piece.transform.Determinant() == 0) continue;
        if (!child->components.empty() || child->taps == Taps::Stop) pieces.push_back(piece);
        // Set after the push, so a mask cuts the descendants but not the node itself.
        if (child->clips) piece.clip = piece.clip.Intersection(piece.transform.Bounds(piece.rect));
        CollectChildren(piece, window, pieces);
    }
}

bool TakesTaps(const NodeData& node) {
    if (node.taps == Taps::Children) return false;
    return node.taps == Taps::Stop ||
           std::ranges::any_of(node.components, [](const auto& part) { return part->IsAwake() && part->TakesTaps(); });
}

bool IsHit(const Piece& piece, Vec2 pixel) {
    if (!piece.reachable || !piece.clip.Contains(pixel) || !TakesTaps(*piece.node)) return false;
    const Vec2 margin{piece.node->tap_margin, piece.node->tap_margin};
    return Rect{piece.rect.min - margin, piece.rect.max + margin}.Contains(piece.transform.Inverse().Apply(pixel));
}

}  // namespace

const std::vector<Piece>& Pieces() {
    Tree::State& tree = Tree::state();
    std::vector<Piece>& pieces = AppState<Cache>().pieces;
    // Comes before the stale check, as layout may resize nodes and so mark the list stale.
    Placement::Arrange(tree.root);
    if (!std::exchange(tree.scenery_stale, false)) return pieces;

    Piece window;
    window.node = &tree.root;
    window.rect = window.clip = {{}, tree.root.size_delta};
    pieces.clear();
    CollectChildren(window, window.rect, pieces);
    // Stable, so that pieces of equal order stay in tree order.
    if (!std::ranges::is_sorted(pieces, {}, &Piece::order)) std::ranges::stable_sort(pieces, {}, &Piece::order);
    return pieces;
}

NodeData* HitAt(Vec2 pixel) {
    // The last drawn is on top.
    const std::vector<Piece>& pieces = Pieces();
    const auto hit =
        std::find_if(pieces.rbegin(), pieces.rend(), [pixel](const Piece& piece) { return IsHit(piece, pixel); });
    return hit == pieces.rend() ? nullptr : hit->node;
}

}  // namespace Scenery
