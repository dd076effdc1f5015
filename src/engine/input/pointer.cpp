/*
 * Turns raw input events into gestures on the scene's nodes, and passes wheel turns and typing on
 * to whoever should have them. A press climbs from the node it hit to a component that accepts it;
 * enough travel turns it into a drag, which another node may take; the release ends both and may
 * count as a tap. Watchers hear of each phase before the components do. One application-wide state
 * holds the position and the gesture, which exists only between press and release.
 */
#include "engine/input/pointer.h"

#include <optional>
#include <utility>

#include "engine/base/state.h"
#include "engine/input/dispatch.h"
#include "engine/scene/listeners.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "engine/scene/tree.h"
#include "engine/widgets/input_field.h"

namespace {

using Phase = PointerEvent::Phase;

// In canvas units: a press that strays less than this is still a tap.
constexpr float kDragThreshold = 30;

// From the pointer going down to its release.
struct Gesture {
    Vec2 start;
    Node hit;
    Node pressed;
    // Stays empty when no component accepts the drag, even though `is_drag` is set.
    Node dragged;
    bool is_drag = false;
    // Cleared when a component takes the drag or the release was lost. Travel alone leaves it set.
    bool can_tap = true;
};

struct PointerState {
    Vec2 position;
    std::optional<Gesture> gesture;
    bool went_down = false;
    Listeners<const PointerEvent&> watchers;
};

PointerState& state() { return AppState<PointerState>(); }

// Calls the hook of each awake component of the node.
template <class Hook>
void Tell(const Node& node, const Hook& hook) {
    if (!node) return;
    for (Component* component : Tree::ComponentsOf(*node.data()))
        if (component->IsAwake()) hook(*component);
}

// Climbs from the node until a component's hook answers true, and gives that component's node.
template <class Hook>
Node Bubble(Node node, const Hook& hook) {
    for (; node; node = node.Parent()) {
        bool taken = false;
        // `|=` does not short-circuit, so the node's other awake components hear of the event even
        // after one has taken it.
        Tell(node, [&](Component& component) { taken |= hook(component); });
        if (taken) return node;
        // The node's own components have had their turn by now; only its ancestors are cut off.
        if (node.data()->taps == Taps::Stop) break;
    }
    return {};
}

PointerEvent EventOf(Phase phase, const Gesture& gesture, Vec2 delta = {}) {
    return {phase, state().position, gesture.start, delta, gesture.hit};
}

void BeginDrag(Gesture& gesture) {
    gesture.is_drag = true;
    const PointerEvent event = EventOf(Phase::Drag, gesture);
    gesture.dragged = Bubble(gesture.hit, [&](Component& component) { return component.OnDragBegin(event); });
    if (!gesture.dragged) return;
    gesture.can_tap = false;
    // When another node takes the drag, the pressed one is let go now and forgotten, so that
    // Release does not tell it a second time.
    if (gesture.pressed != gesture.dragged)
        Tell(std::exchange(gesture.pressed, {}), [&](Component& component) { component.OnPointerUp(event); });
}

void MoveTo(Vec2 pixel) {
    const Vec2 position = Placement::WorldToPixels().Inverse().Apply(pixel) * kUnitsPerWorldUnit;
    // The position is stored even without a gesture, so that hovering keeps Pointer::Position
    // current.
    const Vec2 delta = position - std::exchange(state().position, position);
    if (!state().gesture || delta == Vec2()) return;

    Gesture& gesture = *state().gesture;
    PointerEvent event = EventOf(Phase::Drag, gesture, delta);
    state().watchers.Notify(event);
    if (!gesture.is_drag && event.Travel().Length() >= kDragThreshold) {
        BeginDrag(gesture);
        // The drag's taker gets the whole travel at once, so that nothing is lost to the
        // threshold: moves of 10, 15 and 10 units along a line start the drag at the third, with a
        // delta of 35.
        event.delta = event.Travel();
    }
    Tell(gesture.dragged, [&](Component& component) { component.OnDrag(event); });
}

void Release(Vec2 pixel) {
    if (!state().gesture) return;
    // The gesture is taken out before anyone is told, so handlers already see Pointer::IsDown as
    // false.
    const Gesture gesture = *std::exchange(state().gesture, std::nullopt);

    const PointerEvent event = EventOf(Phase::Up, gesture);
    state().watchers.Notify(event);
    Tell(gesture.pressed, [&](Component& component) { component.OnPointerUp(event); });
    Tell(gesture.dragged, [&](Component& component) { component.OnDragEnd(event); });
    if (gesture.can_tap && Stage::HitAt(pixel).IsInside(gesture.pressed))
        Tell(gesture.pressed, [&](Component& component) { component.OnTap(event); });
}

// A press while one is under way means that its release was lost.
void Abandon(Vec2 pixel) {
    // The old gesture still gets its OnPointerUp and OnDragEnd, so that no node stays pressed, but
    // it cannot tap.
    if (state().gesture) state().gesture->can_tap = false;
    Release(pixel);
}

void Press(Vec2 pixel) {
    Gesture& gesture = state().gesture.emplace();
    gesture.start = state().position;
    gesture.hit = Stage::HitAt(pixel);
    state().went_down = true;
    if (InputField* field = InputField::Focused(); field && !gesture.hit.IsInside(field->node())) field->Blur();

    const PointerEvent event = EventOf(Phase::Down, gesture);
    state().watchers.Notify(event);
    gesture.pressed = Bubble(gesture.hit, [&](Component& component) { return component.OnPointerDown(event); });
}

void Turn(const InputEvent& wheel) {
    // Up and left count as positive: a y of 1 gives 1, an x of 1 gives -1.
    const float notches = wheel.wheel.y - wheel.wheel.x;
    Bubble(Stage::HitAt(wheel.position), [&](Component& component) { return component.OnWheel(notches); });
}

}  // namespace

void Input::Dispatch(const InputEvent& event) {
    InputField* const field = InputField::Focused();
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // The order matters. Abandoning first keeps the jump to the new place from dragging
            // the old gesture along, and Press takes its start from the position that MoveTo
            // stores.
            Abandon(event.position);
            MoveTo(event.position);
            Press(event.position);
            break;
        case InputEvent::Kind::PointerMove: MoveTo(event.position); break;
        case InputEvent::Kind::PointerUp:
            // The last stretch still counts as movement, so it can begin a drag and thereby rule
            // out the tap.
            MoveTo(event.position);
            Release(event.position);
            break;
        case InputEvent::Kind::Wheel: Turn(event); break;
        case InputEvent::Kind::Text:
            if (field) field->Type(event.text);
            break;
        case InputEvent::Kind::Backspace:
            if (field) field->Backspace();
            break;
        case InputEvent::Kind::Enter:
            if (field) field->Submit();
            break;
    }
}

// Kept apart from the gesture, so that a press released within the same frame is still seen by
// WentDown.
void Input::EndFrame() { state().went_down = false; }

Vec2 Pointer::Position() { return state().position; }

bool Pointer::IsDown() { return state().gesture.has_value(); }

bool Pointer::WentDown() { return state().went_down; }

void Pointer::Watch(const Node& owner, std::function<void(const PointerEvent&)> watcher) {
    state().watchers.Add(owner, [owner, watcher = std::move(watcher)](const PointerEvent& event) {
        if (owner.IsVisible()) watcher(event);
    });
}

Vec2 Pointer::PositionIn(const Node& node, Vec2 position) {
    if (!node) return {};
    const Vec2 corner = Placement::RectOf(*node.data(), node.Size()).min;
    // Goes from canvas units through world units and window pixels into the node's own space,
    // where the rectangle's corner becomes zero.
    const Vec2 pixel = Placement::WorldToPixels().Apply(position / kUnitsPerWorldUnit);
    return Placement::ToPixels(*node.data()).Inverse().Apply(pixel) - corner;
}
