/*
 * Implements the handle's operations for finding, building, moving and destroying nodes, and for
 * reaching their components. A handle reaches its node through a shared cell, and two tests guard
 * the calls: data() is enough for reading a node that is destroyed but not yet freed, while
 * operator bool also demands that it is not destroyed, as changes to the tree's structure need.
 * Structural work goes through Tree and component work through Lifecycle; setters return a handle
 * so that calls can be chained.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/scene/placement.h"
#include "engine/scene/tree.h"

// Node's operations on the tree. Those on its place are in node_place.cpp, on its widgets in widgets/, and its tweens
// in tween/.

namespace {

NodeData* ChildNamed(const NodeData& parent, std::string_view name) {
    for (const auto& child : parent.children)
        if (child->name == name) return child.get();
    return nullptr;
}

NodeData& CopyInto(NodeData& parent, const NodeData& original) {
    // Counted before Begin, because a node copied into itself gains the copy as a child of its
    // own, which the loop must not reach.
    const size_t child_count = original.children.size();
    NodeData& copy = Tree::Begin(parent, original);
    for (const auto& component : original.components) Lifecycle::Attach(copy, component->Copy());
    for (size_t i = 0; i < child_count; ++i) {
        // A node copied into its own subtree must not meet its copy there.
        if (!original.children[i]->unfinished) CopyInto(copy, *original.children[i]);
    }
    return copy;
}

std::string Describe(const Node& node) { return node.Root().Name() + '/' + node.Path(); }

}  // namespace

Node::Node(const NodeData* data) : cell_(data ? data->cell : nullptr) {}

Node::operator bool() const { return data() && !data()->destroyed; }

// Takes one name off the front per round. For "A/B" it reads "A" and removes two characters, then
// reads "B", where min() limits the removal to the one character left. An empty path gives the
// node itself, and a name that is not found ends the loop with an empty handle.
Node Node::TryFind(std::string_view path) const {
    const NodeData* node = data();
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == "..")
            node = node->parent;
        else if (name != ".")
            node = ChildNamed(*node, name);
    }
    return Node(node);
}

Node Node::Find(std::string_view path) const {
    Node found = TryFind(path);
    // A dead handle fails quietly; only a search that started from a readable node is logged.
    if (data() && !found.data()) Log::Error("no node \"{}\" under {}", path, Describe(*this));
    return found;
}

Node Node::Child(int index) const {
    if (index >= 0 && index < ChildCount()) return Node(data()->children[static_cast<size_t>(index)].get());
    if (data()) Log::Error("no child {} under {}", index, Describe(*this));
    return {};
}

int Node::ChildCount() const { return data() ? static_cast<int>(data()->children.size()) : 0; }

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (int i = 0; i < ChildCount(); ++i) children.push_back(Child(i));
    return children;
}

std::vector<Node> Node::Subtree() const {
    std::vector<Node> nodes;
    if (data()) Tree::ForEach(*data(), [&](const NodeData& node) { nodes.emplace_back(&node); });
    return nodes;
}

Node Node::Parent() const { return Node(data() ? data()->parent : nullptr); }

Node Node::Root() const {
    // The root above the canvases has no cell, so a handle to it is empty and the climb stops at
    // the canvas.
    const Node parent = Parent();
    return parent.data() ? parent.Root() : *this;
}

int Node::SiblingIndex() const {
    // A destroyed node keeps its parent pointer but is no longer among that parent's children, so
    // there is no index to look up.
    if (!*this) return -1;
    const auto& siblings = data()->parent->children;
    return static_cast<int>(std::ranges::find(siblings, data(), &std::unique_ptr<NodeData>::get) - siblings.begin());
}

bool Node::IsInside(const Node& ancestor) const {
    for (const NodeData* node = data(); node; node = node->parent)
        if (node == ancestor.data()) return true;
    return false;
}

const std::string& Node::Name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return data() ? data()->name : kNone;
}

Node Node::SetName(std::string_view name) const {
    if (data()) data()->name = name;
    return *this;
}

std::string Node::Path() const {
    const Node parent = Parent();
    if (!parent.data()) return "";
    // A node directly on the canvas has no readable grandparent, which ends the recursion without
    // the canvas's name or a leading slash.
    return parent.Parent().data() ? parent.Path() + '/' + Name() : Name();
}

Node Node::AddChild(std::string_view name) const {
    if (!*this) return {};
    NodeData& child = Tree::Begin(*data(), {});
    child.name = name;
    Tree::Finish(child);
    return Node(&child);
}

Node Node::Clone() const { return Clone(Parent()); }

Node Node::Clone(const Node& parent) const {
    // The original may already be destroyed as long as it is readable, but the new parent must be
    // alive.
    if (!data() || !parent) return {};
    NodeData& copy = CopyInto(*parent.data(), *data());
    // Called once, for the top of the copy, after the whole subtree has been built. Until then
    // Attach holds back the hooks, so that OnCreate can find relatives by path.
    Tree::Finish(copy);
    return Node(&copy);
}

void Node::Destroy() const {
    if (data()) Tree::Destroy(*data());
}

Node Node::DestroyChildren(int keep_first) const {
    // Loops over a snapshot, since Destroy takes nodes out of the real list. With keep_first 2 and
    // five children, the counter reads 2, 1, 0, -1, -2, so the last three go.
    for (const Node& child : Children())
        if (keep_first-- <= 0) child.Destroy();
    return *this;
}

Node Node::SetParent(const Node& parent, bool keep_world_position) const {
    if (!*this || !parent) return *this;
    // IsInside also holds for the node itself, so this refuses both a node as its own parent and a
    // move below one of its descendants, either of which would make a cycle.
    if (parent.IsInside(*this)) {
        Log::Error("{} cannot be moved into itself", Describe(*this));
        return *this;
    }
    // Position and size are read while the old parent still applies; after the move the same
    // anchors refer to another rectangle.
    const Vec2 world_position = WorldPosition();
    const Vec2 size = Size();
    Tree::Move(*data(), *parent.data(), parent.data()->children.size());
    return keep_world_position ? SetSize(size).SetWorldPosition(world_position) : *this;
}

Node Node::SetSiblingIndex(int index) const {
    // Negative indices count as 0. The comparison spares a move when the node is already in place.
    if (*this && index != SiblingIndex()) Tree::Move(*data(), *data()->parent, static_cast<size_t>(std::max(index, 0)));
    return *this;
}

Node Node::MoveToFront() const { return SetSiblingIndex(Parent().ChildCount() - 1); }

Node Node::SetSortingOrder(int order) const {
    // An unset order differs from every number, so a first call with 0 still counts as a change.
    if (data() && std::exchange(data()->sorting_order, order) != order) Tree::Touch(*data());
    return *this;
}

Node Node::SetActive(bool active) const {
    const Node self = *this;  // a hook may overwrite the handle that this was called on
    if (self && std::exchange(data()->active, active) != active) Tree::RefreshVisibility(*data());
    return self;
}

bool Node::IsActive() const { return *this && data()->active; }

bool Node::IsVisible() const { return data() && data()->visible; }

float Node::Opacity() const { return data() ? data()->opacity : 0; }

Node Node::SetOpacity(float opacity) const {
    // Clamped before the comparison, so asking for 1.5 on a fully opaque node changes nothing and
    // asks for no redraw.
    opacity = std::clamp(opacity, 0.f, 1.f);
    if (data() && std::exchange(data()->opacity, opacity) != opacity) Tree::Touch(*data());
    return *this;
}

Node Node::SetTakesTaps(bool takes) const {
    // Acts only when the node has to enter or leave Through. Passing true leaves Children and Stop
    // as they are, but a node that was switched to Through comes back as Normal.
    if (data() && takes == (data()->taps == Taps::Through)) {
        data()->taps = takes ? Taps::Normal : Taps::Through;
        Tree::state().scenery_stale = true;
    }
    return *this;
}

SequenceHandle Node::Run(Sequence sequence) const {
    return *this ? data()->sequences.Start(std::move(sequence)) : SequenceHandle();
}

SequenceHandle Node::Repeat(double delay, double interval, std::function<void()> action) const {
    return *this ? data()->sequences.Repeat(delay, interval, std::move(action)) : SequenceHandle();
}

Node Node::StopSequences() const {
    if (data()) data()->sequences.StopAll();
    return *this;
}

void* Node::FindComponent(void* (*cast)(Component*)) const {
    if (!data()) return nullptr;
    for (const auto& component : data()->components)
        if (void* found = cast(component.get())) return found;
    return nullptr;
}

Component& Node::Attach(Component* component) const {
    // Ownership passes on either way. With a dead handle the component is kept as a spare, so the
    // caller still gets a usable reference, though no hooks run.
    return data() ? Lifecycle::Attach(*data(), std::unique_ptr<Component>(component)) : KeepSpare(component);
}

Component& Node::KeepSpare(Component* component) const {
    // Get comes here with a live node that lacks the component, which is logged; a dead handle
    // stays silent.
    if (data()) Log::Error("{} has no component {}", Describe(*this), typeid(*component).name());
    return *Tree::state().dead_components.emplace_back(component);
}

Node Node::Detach(Component* component) const {
    // Null means that Remove found no such component, and nothing happens.
    if (component) Lifecycle::Detach(*component);
    return *this;
}
