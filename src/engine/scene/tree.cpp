/*
 * Owns nodes and components and takes them from Begin through Finish and changes of visibility to
 * destruction. Finish, Destroy and RefreshVisibility first bring the flags of the subtree up to
 * date and gather what is concerned, and only then call hooks through Lifecycle. Destroyed nodes
 * leave the tree at once but wait in dead_nodes until FreeDestroyed, so hooks still running can
 * reach them. Touch notes what must be drawn again.
 */
#include "engine/scene/tree.h"

#include <algorithm>

#include "engine/base/state.h"
#include "engine/scene/placement.h"

namespace Tree {
namespace {

constexpr Vec2 kPixelsUntilResized{1080, 1920};

void AppendComponents(const NodeData& node, std::vector<Component*>& components) {
    for (const auto& component : node.components) components.push_back(component.get());
}

// Sets the flags of the whole subtree before any hook runs, so that every hook sees a settled tree.
void SpreadVisibility(NodeData& node, std::vector<Component*>& affected) {
    const bool visible = node.active && node.parent->visible && !node.destroyed && !node.unfinished;
    // Ends the walk here: the children depend on this flag, which stays as it was.
    if (visible == node.visible) return;
    // Touch ignores hidden nodes, so this call covers hiding and the one below covers showing.
    Touch(node);
    node.visible = visible;
    Touch(node);
    AppendComponents(node, affected);
    for (const auto& child : node.children) SpreadVisibility(*child, affected);
}

std::unique_ptr<NodeData> TakeFromParent(NodeData& node) {
    auto& siblings = node.parent->children;
    const auto place = std::ranges::find(siblings, &node, &std::unique_ptr<NodeData>::get);
    std::unique_ptr<NodeData> taken = std::move(*place);
    siblings.erase(place);
    Placement::Invalidate(*node.parent);
    return taken;
}

void DropIdleComponents() {
    std::erase_if(state().ticking, [](Component* component) { return Lifecycle::Dequeue(*component); });
}

}  // namespace

State::State() {
    root.pivot = {0, 0};
    root.size_delta = kPixelsUntilResized;
    root.visible = true;
}

State& state() { return AppState<State>(); }

NodeData& Begin(NodeData& parent, const NodeTraits& traits) {
    NodeData& node = *parent.children.emplace_back(std::make_unique<NodeData>());
    static_cast<NodeTraits&>(node) = traits;
    node.cell = std::make_shared<NodeData*>(&node);
    node.parent = &parent;
    node.unfinished = true;
    return node;
}

void Finish(NodeData& node) {
    // A node built inside an unfinished one waits for the outer Finish, which walks the whole
    // subtree.
    if (node.parent->unfinished) return;
    std::vector<Component*> components;
    ForEach(node, [&](NodeData& inner) {
        inner.unfinished = false;
        inner.needs_layout = true;
        inner.visible = inner.active && inner.parent->visible;
        AppendComponents(inner, components);
    });
    Placement::Invalidate(node);
    Touch(node);
    // Two passes, so that every component gathered here is created before the first one wakes.
    for (Component* component : components) Lifecycle::Create(*component);
    for (Component* component : components) Lifecycle::Reconcile(*component);
}

void Move(NodeData& node, NodeData& new_parent, size_t index) {
    std::unique_ptr<NodeData> taken = TakeFromParent(node);
    auto& siblings = new_parent.children;
    // The index counts without the moved node: in A B C, moving A to 1 gives B A C. Larger ones
    // are cut to the end.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(taken));
    node.parent = &new_parent;
    Touch(node);
    RefreshVisibility(node);
}

void Destroy(NodeData& node) {
    if (node.destroyed) return;
    // Must come while the node is still marked visible, or Touch would ignore it.
    Touch(node);
    state().dead_nodes.push_back(TakeFromParent(node));
    std::vector<NodeData*> subtree;
    ForEach(node, [&](NodeData& inner) {
        inner.destroyed = true;
        inner.visible = false;
        subtree.push_back(&inner);
    });
    for (NodeData* inner : subtree) {
        inner->sequences.StopAll();
        for (Component* component : ComponentsOf(*inner)) Lifecycle::Destroy(*component);
    }
}

void RefreshVisibility(NodeData& node) {
    Placement::Invalidate(*node.parent);
    std::vector<Component*> affected;
    SpreadVisibility(node, affected);
    for (Component* component : affected) Lifecycle::Reconcile(*component);
}

bool IsCovered(const NodeData& node) { return node.covered || (node.parent && IsCovered(*node.parent)); }

void Touch(const NodeData& node) {
    if (!node.visible) return;
    State& tree = state();
    tree.scenery_stale = true;
    tree.needs_redraw = tree.needs_redraw || !IsCovered(node);
}

void Tick(float seconds) {
    const std::vector<Component*>& ticking = state().ticking;
    // An iterator would be lost when the vector grows; what is added gets its tick in this same
    // pass.
    for (size_t i = 0; i < ticking.size(); ++i) Lifecycle::Tick(*ticking[i], seconds);  // hooks may add to it
}

void FreeDestroyed() {
    // Before the freeing, so that ticking keeps no pointer to a freed component.
    DropIdleComponents();
    // Moved out first, as a destructor may destroy more.
    const auto nodes = std::exchange(state().dead_nodes, {});
    // Declared last and so destroyed first: these components go before the nodes. Whatever the
    // destructors destroy waits for the next call.
    const auto components = std::exchange(state().dead_components, {});
}

std::vector<Component*> ComponentsOf(const NodeData& node) {
    std::vector<Component*> components;
    AppendComponents(node, components);
    return components;
}

}  // namespace Tree
