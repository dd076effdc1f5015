#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/tween/tween.h"

class Component;
class Sequence;
class SequenceHandle;
class Sprite;
struct NodeData;

/// Canvas units to one world unit.
inline constexpr float kUnitsPerWorldUnit = 100;

/// A weak handle to a node of the scene tree: cheap to copy, safe to capture and to keep. On a dead handle (default,
/// not found, or freed) every operation does nothing and every query gives an empty answer.
///
/// Lengths are canvas units with y up; angles are degrees, anticlockwise. docs/LAYOUTS.md has the whole picture.
class Node {
public:
    Node() = default;
    explicit Node(const NodeData* data);

    /// False from the moment the node is destroyed.
    explicit operator bool() const;
    bool operator==(const Node& other) const = default;

    // --- Finding. A path is names joined by '/', with ".." for the parent. Hidden nodes are found too.

    Node Find(std::string_view path) const;  // logs an error when there is no such node
    Node TryFind(std::string_view path) const;
    Node Child(int index) const;  // logs an error when there is no such child
    int ChildCount() const;
    std::vector<Node> Children() const;  // a snapshot: the loop may destroy or move them
    Node Parent() const;
    Node Root() const;  // the canvas that the node is on
    int SiblingIndex() const;
    bool IsInside(const Node& ancestor) const;  // also true of the node itself

    const std::string& Name() const;
    Node SetName(std::string_view name) const;
    std::string Path() const;  // from its canvas, which is left out: "AdjustFrame/HomePage"

    // --- Making, moving and destroying. Later siblings are drawn over earlier ones.

    Node AddChild(std::string_view name) const;  // centred, 100 by 100
    /// A deep copy with the same name, as last child. It keeps components and the layout's bindings, but no handlers
    /// added by code, tweens or sequences. A copy of a hidden node is hidden.
    Node Clone() const;
    Node Clone(const Node& parent) const;
    /// The node leaves its parent at once; it stays readable until the frame ends, so a handler may destroy its button.
    void Destroy() const;
    Node DestroyChildren(int keep_first = 0) const;
    Node SetParent(const Node& parent, bool keep_world_position = true) const;
    Node SetSiblingIndex(int index) const;
    Node MoveToFront() const;
    /// Draws the node and all below it as a layer of their own, outside any mask; higher orders lie on top.
    Node SetSortingOrder(int order) const;

    // --- Visibility

    Node SetActive(bool active) const;
    Node Show() const { return SetActive(true); }
    Node Hide() const { return SetActive(false); }
    bool IsActive() const;   // its own switch
    bool IsVisible() const;  // it and all its ancestors are active
    float Opacity() const;
    Node SetOpacity(float opacity) const;  // of the node and all below it

    // --- Content. The text operations reach the node's own text or input field, else its child "Text".

    std::string GetText() const;
    Node SetText(std::string_view text) const;
    Node SetTextKey(std::string_view key) const;  // translated now and on every change of language
    float PreferredHeight() const;                // of the whole text at the present width and full font size
    std::string SpritePath() const;
    Node SetSprite(std::string_view path) const;  // "" leaves a flat colour
    Node SetSprite(const Sprite& sprite) const;
    Node SetFill(float amount) const;  // the part of the image that is drawn, 0 to 1
    Color GetColor() const;
    Node SetColor(Color color) const;  // of the node's image or text
    Node SetAlpha(float alpha) const;  // of that colour

    // --- Taps. These make the node a button if it is none yet.

    Node OnClick(std::function<void()> handler) const;  // replaces the code's handlers; the layout's bindings stay
    Node AddClick(std::function<void()> handler) const;
    Node ClearClicks() const;
    Node SetInteractable(bool interactable) const;  // also for toggles, sliders and input fields
    bool IsInteractable() const;
    void Press() const;                   // runs the bindings and handlers, even if hidden or not interactable
    Node SetTakesTaps(bool takes) const;  // false lets taps fall through the node and all below it

    // --- Place. Anchors and pivot are fractions of the parent's and the own rectangle, (0, 0) at the bottom left.

    Vec2 AnchoredPosition() const;  // of the pivot, from the anchors
    Node SetAnchoredPosition(Vec2 position) const;
    Node SetAnchorX(float x) const;
    Node SetAnchorY(float y) const;
    Vec2 LocalPosition() const;  // of the pivot, from the parent's pivot
    Node SetLocalPosition(Vec2 position) const;
    Vec2 WorldPosition() const;  // of the pivot, in world units from the middle of the window
    Node SetWorldPosition(Vec2 position) const;
    Vec2 Size() const;
    Node SetSize(Vec2 size) const;
    Node SetWidth(float width) const;
    Node SetHeight(float height) const;
    Vec2 SizeDelta() const;  // the size less the span of the anchors
    Node SetSizeDelta(Vec2 delta) const;
    Node SetAnchors(Vec2 min, Vec2 max) const;
    Node SetPivot(Vec2 pivot) const;
    Node SetOffsets(Vec2 lower_left, Vec2 upper_right) const;  // of the corners, from their anchors
    Vec2 Scale() const;
    Node SetScale(Vec2 scale) const;
    Node SetScale(float scale) const { return SetScale(Vec2{scale, scale}); }
    float Rotation() const;
    Node SetRotation(float degrees) const;

    // --- Tweens

    Tween TweenAnchor(Vec2 to, float seconds) const;
    Tween TweenAnchorX(float to, float seconds) const;
    Tween TweenAnchorY(float to, float seconds) const;
    Tween TweenLocal(Vec2 to, float seconds) const;
    Tween TweenLocalX(float to, float seconds) const;
    Tween TweenLocalY(float to, float seconds) const;
    Tween TweenWorld(Vec2 to, float seconds) const;
    Tween TweenSizeDelta(Vec2 to, float seconds) const;
    Tween TweenScale(Vec2 to, float seconds) const;
    Tween TweenScale(float to, float seconds) const { return TweenScale(Vec2{to, to}, seconds); }
    Tween TweenScaleY(float to, float seconds) const;
    Tween TweenRotation(float to, float seconds) const;  // all the way: 0 to 720 is two turns
    Tween TweenColor(Color to, float seconds) const;
    Tween TweenAlpha(float to, float seconds) const;              // of the node's image or text
    Tween TweenOpacity(float to, float seconds) const;            // of the node and all below it
    Tween TweenText(std::string_view text, float seconds) const;  // types it out, skipping rich-text tags
    Tween TweenValue(float from, float to, float seconds, std::function<void(float)> apply) const;
    /// Moves the anchored position to `to` in arcs of that height; a negative height dips.
    Tween JumpAnchor(Vec2 to, float height, int jumps, float seconds) const;
    /// Springs out by `amount` and back. `vibrato` is swings a second; `elasticity` how far they overshoot (0 to 1).
    Tween PunchScale(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1) const;
    Tween PunchScale(float amount, float seconds, int vibrato = 10, float elasticity = 1) const;
    /// Shakes fade out and end where they began. `randomness` is how many degrees a swing may stray.
    Tween ShakeAnchor(Vec2 strength, float seconds, int vibrato = 10, float randomness = 90) const;
    Tween ShakeScale(float strength, float seconds, int vibrato = 10, float randomness = 90) const;
    Tween After(float seconds, std::function<void()> callback) const;  // a delayed call that counts as a tween

    bool IsTweening(Tweened what = Tweened::All) const;
    Node KillTweens(Tweened what = Tweened::All) const;
    Node CompleteTweens(Tweened what = Tweened::All) const;  // they jump to their ends and call back

    // --- Sequences that end with the node, but not when it is hidden (include engine/time/sequence.h)

    SequenceHandle Run(Sequence sequence) const;
    SequenceHandle Repeat(double delay, double interval, std::function<void()> action) const;
    Node StopSequences() const;

    // --- Components (include the component's header)

    template <class T>
    T* TryGet() const {
        return static_cast<T*>(FindComponent([](Component* c) -> void* { return dynamic_cast<T*>(c); }));
    }
    /// A missing component is a logged error; the answer is then a spare one that belongs to no node.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        return found ? *found : static_cast<T&>(KeepSpare(new T));
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() const {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    Node Remove() const {
        return Detach(TryGet<T>());
    }
    /// The components of that kind on the node and below it, hidden ones too.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const Node& node : Subtree())
            if (T* found = node.TryGet<T>()) all.push_back(found);
        return all;
    }
    std::vector<Node> Subtree() const;  // the node and all below it, parents first

    /// For the engine: null once the node is freed.
    NodeData* data() const { return cell_ ? *cell_ : nullptr; }

private:
    void* FindComponent(void* (*cast)(Component*)) const;
    /// These two take ownership.
    Component& Attach(Component* component) const;
    Component& KeepSpare(Component* component) const;
    Node Detach(Component* component) const;

    std::shared_ptr<NodeData*> cell_;  // shared with the node, which empties it when it is freed
};
