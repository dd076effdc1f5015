#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node_data.h"

/// The ownership and life of nodes and components. For the engine only.
namespace Tree {

struct State {
    State();

    NodeData root;  // its units are window pixels, and its children the canvases
    std::vector<Component*> ticking;
    std::vector<std::unique_ptr<NodeData>> dead_nodes;
    std::vector<std::unique_ptr<Component>> dead_components;
    bool needs_redraw = true;
    bool scenery_stale = true;
};

State& state();

/// A new last child that stays out of sight, with its hooks waiting, until Finish.
NodeData& Begin(NodeData& parent, const NodeTraits& traits);
/// Brings a begun node and all below it to life, unless its parent is itself unfinished.
void Finish(NodeData& node);

void Move(NodeData& node, NodeData& new_parent, size_t index);
void Destroy(NodeData& node);
/// After a change of `active`.
void RefreshVisibility(NodeData& node);

/// Whether the node or an ancestor has been declared covered (Stage::SetCovered).
bool IsCovered(const NodeData& node);
/// Notes that the node looks different, if it can be seen.
void Touch(const NodeData& node);

/// Starts the components that have not started, and gives the others their frame.
void Tick(float seconds);
void FreeDestroyed();

/// Visits the node and all below it, parents first. The visitor must not change the tree.
template <class Visitor>
void ForEach(NodeData& node, const Visitor& visit) {
    visit(node);
    for (const auto& child : node.children) ForEach(*child, visit);
}

/// A snapshot that stays valid until the frame ends, whatever the hooks called on it do.
std::vector<Component*> ComponentsOf(const NodeData& node);

}  // namespace Tree

/// Calls a component's hooks as its state changes.
struct Lifecycle {
    static Component& Attach(NodeData& node, std::unique_ptr<Component> component);
    static void Detach(Component& component);
    static void Create(Component& component);
    /// Wakes it or puts it to sleep, as its own switch and its node's visibility now ask.
    static void Reconcile(Component& component);
    static void Destroy(Component& component);
    static void Enqueue(Component& component);
    static void Tick(Component& component, float seconds);
    /// Takes it off the ticking list if it has no business there, and says whether it did.
    static bool Dequeue(Component& component);
};
