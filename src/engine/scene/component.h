#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/time/sequence.h"

class Painter;
struct PointerEvent;

/// Behaviour attached to a node. Derive from ComponentOf<YourClass> and override the hooks you need:
///
///     class Spinner : public ComponentOf<Spinner> {
///         void OnStart() override { node().TweenRotation(-360, 2).Ease(Ease::Linear).Loops(kForever); }
///     };
///
/// Node::Clone copies components by their copy constructors, so refer to other nodes by relative path, not by handle.
class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    Node node() const { return Node(owner_); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsAwake() const { return awake_; }  // enabled, on a visible node

    /// A sequence that ends when the component is disabled or its node hidden; none starts while it is not awake.
    SequenceHandle Run(Sequence sequence);
    void StopSequences() { sequences_.StopAll(); }

    // --- Life. A component of a layout or of a copy is created once the whole new subtree stands.

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, in the first update in which it is awake
    /// Every update while awake, until SetTicking(false).
    virtual void OnFrame(float /*seconds*/) { SetTicking(false); }
    /// Whether its ticking is an endless, unhurried loop, such as a breath or drifting motes, which a slower pace of
    /// frames shows as well as the full one.
    virtual bool IsAmbient() const { return false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- Pointer. An event climbs from the node that was hit until a node has a component that answers true.

    virtual bool TakesTaps() const { return false; }  // whether the node's rectangle can be hit
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    /// On release, or as soon as another node takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on the node, with no drag taken in between.
    virtual void OnTap(const PointerEvent&) {}
    virtual bool OnDragBegin(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual bool OnWheel(float /*notches_up*/) { return false; }

    // --- Look

    /// The node's size or content has changed: size it and arrange its children. Runs no game code.
    virtual void OnLayout() {}
    virtual void OnDraw(Painter&) {}

    virtual std::unique_ptr<Component> Copy() const = 0;

protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_), ticking_(other.ticking_) {}

    /// A component that has nothing to do stops ticking, which lets the program sleep.
    void SetTicking(bool ticking);
    void RequestRedraw() const;
    void RequestLayout() const;

    NodeData* owner() const { return owner_; }

private:
    friend struct Lifecycle;
    enum class LifeStage { Waiting, Created, Destroyed };

    bool NeedsTick() const { return awake_ && (ticking_ || !started_); }

    NodeData* owner_ = nullptr;
    SequenceOwner sequences_;
    LifeStage stage_ = LifeStage::Waiting;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool ticking_ = true;
    bool queued_ = false;  // on the scene's list of components to start or tick
};

template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Copy() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
