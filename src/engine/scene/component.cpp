/*
 * Takes components from waiting through created to destroyed and calls their hooks on the way.
 * Being awake is derived from the stage, the component's own switch and the node's visibility;
 * Reconcile compares the result with the stored flag, so it has to run after one of the three
 * changes. Awake components that need a start or a tick are put on the tree's ticking list, and
 * Dequeue tells when they may leave it.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/placement.h"
#include "engine/scene/tree.h"

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    RequestRedraw();
    RequestLayout();
    Lifecycle::Reconcile(*this);
}

SequenceHandle Component::Run(Sequence sequence) {
    return awake_ ? sequences_.Start(std::move(sequence)) : SequenceHandle();
}

void Component::SetTicking(bool ticking) {
    ticking_ = ticking;
    Lifecycle::Enqueue(*this);
}

void Component::RequestRedraw() const {
    if (owner_) Tree::Touch(*owner_);
}

void Component::RequestLayout() const {
    if (owner_) Placement::Invalidate(*owner_);
}

Component& Lifecycle::Attach(NodeData& node, std::unique_ptr<Component> component) {
    Component& attached = *node.components.emplace_back(std::move(component));
    attached.owner_ = &node;
    // Hooks wait while the node is being built, and a destroyed node never gets them from here.
    if (node.unfinished || node.destroyed) return attached;
    attached.RequestRedraw();
    attached.RequestLayout();
    Create(attached);
    Reconcile(attached);
    return attached;
}

void Lifecycle::Detach(Component& component) {
    auto& components = component.owner_->components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // The tree's list takes ownership before the slot is erased, so the reference stays valid for
    // the hooks below.
    Tree::state().dead_components.push_back(std::move(*place));
    components.erase(place);
    component.RequestRedraw();
    Destroy(component);
}

void Lifecycle::Create(Component& component) {
    if (component.stage_ != Component::LifeStage::Waiting) return;
    component.stage_ = Component::LifeStage::Created;
    component.OnCreate();
}

void Lifecycle::Reconcile(Component& component) {
    const bool awake =
        component.stage_ == Component::LifeStage::Created && component.enabled_ && component.owner_->visible;
    if (awake == component.awake_) return;
    // Stored before the hooks run, so a hook that calls SetEnabled is compared with the new state,
    // not the old one.
    component.awake_ = awake;
    if (awake) {
        Enqueue(component);
        component.OnEnable();
    } else {
        component.StopSequences();
        component.OnDisable();
    }
}

void Lifecycle::Destroy(Component& component) {
    // A component that was never created gets no hooks. For a created one the new stage makes
    // Reconcile put it to sleep, so OnDisable comes before OnDestroy.
    if (std::exchange(component.stage_, Component::LifeStage::Destroyed) != Component::LifeStage::Created) return;
    Reconcile(component);
    component.OnDestroy();
}

void Lifecycle::Enqueue(Component& component) {
    // The flag keeps a component from being listed twice, for instance when SetTicking(true) is
    // called repeatedly.
    if (component.queued_ || !component.NeedsTick()) return;
    component.queued_ = true;
    Tree::state().ticking.push_back(&component);
}

void Lifecycle::Tick(Component& component, float seconds) {
    if (component.awake_ && !std::exchange(component.started_, true)) component.OnStart();
    // Checks awake_ again, because OnStart may have disabled the component or hidden its node.
    if (component.awake_ && component.ticking_) component.OnFrame(seconds);
}

bool Lifecycle::Dequeue(Component& component) {
    component.queued_ = component.NeedsTick();
    return !component.queued_;
}
