/*
 * Ties the scene together for the main loop and answers questions about what is on screen. Update
 * moves everything on by a frame, and Draw hands each piece from Scenery::Pieces to the components
 * of its node. NeedsRedraw, IsAnimating and NeedsEveryFrame tell the loop whether another frame is
 * wanted. The lookups by pixel and the checks on texts read the same list of pieces, so they go by
 * what Draw draws.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/input/dispatch.h"
#include "engine/scene/canvas.h"
#include "engine/scene/listeners.h"
#include "engine/scene/placement.h"
#include "engine/scene/scenery.h"
#include "engine/scene/screens.h"
#include "engine/scene/tree.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace Stage {
namespace {

struct ResizeListeners : Listeners<> {};

bool InSight(const Component* component) {
    const NodeData* node = component->node().data();
    return node && !Tree::IsCovered(*node);
}

bool AnyTicks(bool ambient_too) {
    const auto moves = [ambient_too](const Component* component) {
        // Ambient loops count for IsAnimating only; with nothing else moving, NeedsEveryFrame
        // gives false.
        return (ambient_too || !component->IsAmbient()) && InSight(component);
    };
    return std::ranges::any_of(Tree::state().ticking, moves) || Tweens::AnyVisible() || Screens::IsLoading();
}

}  // namespace

void Resize(Vec2 pixels) {
    if (pixels.x < 1 || pixels.y < 1 || pixels == PixelSize()) return;
    NodeData& root = Tree::state().root;
    root.size_delta = pixels;
    // No Invalidate is needed, as Arrange compares the root's size with the one it last arranged.
    Tree::Touch(root);
    for (const Node& canvas : Canvases()) canvas.Get<Canvas>().Refit();
    // Comes last, so that callbacks find the new size and the refitted canvases.
    AppState<ResizeListeners>().Notify();
}

void Handle(const InputEvent& event) { Input::Dispatch(event); }

void Update(float seconds) {
    Screens::AdvanceLoad();
    Tree::Tick(seconds);
    Tweens::Update(seconds);
    // Layout follows the ticks and tweens, to take in what they changed. Freeing comes at the end,
    // so what the hooks destroy stays in memory until they are done.
    Placement::Arrange(Tree::state().root);
    Input::EndFrame();
    Tree::FreeDestroyed();
}

void Draw(DrawList& list) {
    for (const Scenery::Piece& piece : Scenery::Pieces()) {
        if (piece.tint.a <= 0) continue;
        Painter painter(list, piece);
        for (const auto& component : piece.node->components)
            if (component->IsAwake()) component->OnDraw(painter);
    }
    // Cleared after the walk, so a Touch made by layout or a hook in this Draw does not ask for
    // another.
    Tree::state().needs_redraw = false;
}

bool NeedsRedraw() {
    // Layout may resize nodes, which sets the flag read below.
    Placement::Arrange(Tree::state().root);
    return Tree::state().needs_redraw;
}

bool IsAnimating() { return AnyTicks(true); }

bool NeedsEveryFrame() { return AnyTicks(false); }

bool WantsTyping() { return InputField::Focused() != nullptr; }

Vec2 PixelSize() { return Tree::state().root.size_delta; }

float PixelsPerUnit() {
    const auto& canvases = Tree::state().root.children;
    return canvases.empty() ? 1 : Node(canvases.front().get()).Get<Canvas>().PixelsPerUnit();
}

void OnResize(const Node& owner, std::function<void()> callback) {
    AppState<ResizeListeners>().Add(owner, std::move(callback));
}

void SetCovered(const Node& node, bool covered) {
    // The flag changes before Touch reads it: uncovering asks for a redraw, covering does not.
    if (NodeData* data = node.data(); data && std::exchange(data->covered, covered) != covered) Tree::Touch(*data);
}

Node AddCanvas(std::string_view name) {
    NodeData& data = Tree::Begin(Tree::state().root, {});
    const Node canvas(&data);
    canvas.SetName(name).Add<Canvas>();
    Tree::Finish(data);
    return canvas;
}

// A copy, so that callers such as LoadNow may destroy canvases while they walk it.
std::vector<Node> Canvases() {
    std::vector<Node> canvases;
    for (const auto& canvas : Tree::state().root.children) canvases.emplace_back(canvas.get());
    return canvases;
}

Node TryFind(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    // "/MainCanvas/AdjustFrame" leaves "AdjustFrame" for the canvas to search. For a bare
    // "MainCanvas", min keeps to its 10 characters where name.size() + 1 is 11.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    for (const auto& canvas : Tree::state().root.children)
        if (canvas->name == name) return Node(canvas.get()).TryFind(path);
    return {};
}

Node Find(std::string_view path) {
    Node found = TryFind(path);
    if (!found) Log::Error("no node \"{}\"", path);
    return found;
}

std::vector<Node> FindTagged(std::string_view tag, bool hidden_too) {
    std::vector<Node> found;
    // What a hidden node holds is hidden too, and most of the tree is: the windows that are closed.
    const auto search = [&](const auto& self, const NodeData& node) -> void {
        if (!hidden_too && !node.visible) return;
        if (node.tag == tag) found.emplace_back(&node);
        for (const auto& child : node.children) self(self, *child);
    };
    search(search, Tree::state().root);
    return found;
}

Rect PixelRect(const Node& node) {
    if (!node.data()) return {};
    const Rect rect = Placement::RectOf(*node.data(), node.Size());
    return Placement::ToPixels(*node.data()).Bounds(rect);
}

Node HitAt(Vec2 pixel) { return Node(Scenery::HitAt(pixel)); }

Node ControlAt(Vec2 pixel) {
    for (Node node = HitAt(pixel); node; node = node.Parent()) {
        // The first awake control on the way up decides: a tap on a label inside a disabled button
        // gives nothing, even if a control further out would take it.
        if (const Control* control = node.TryGet<Control>(); control && control->IsAwake())
            return control->IsInteractable() ? node : Node();
        if (node.data()->taps == Taps::Stop) break;
    }
    return {};
}

std::vector<Node> VisibleControls() {
    std::vector<Node> controls;
    for (const Scenery::Piece& piece : Scenery::Pieces())
        if (const Node node(piece.node); piece.reachable && node.IsInteractable() && piece.IsInView())
            controls.push_back(node);
    return controls;
}

void ScrollIntoView(const Node& node) {
    // Goes from the innermost view outwards. A node beside a view's content, not in it, does not
    // move that view.
    for (Node outer = node.Parent(); outer; outer = outer.Parent())
        if (ScrollView* view = outer.TryGet<ScrollView>(); view && node.IsInside(view->Content())) view->Reveal(node);
}

std::vector<Node> OverflowingTexts() {
    std::vector<Node> texts;
    for (const Scenery::Piece& piece : Scenery::Pieces())
        if (Text* text = Node(piece.node).TryGet<Text>(); text && text->Overflows()) texts.push_back(text->node());
    return texts;
}

std::vector<Node> TextsSmallerThan(float size) {
    constexpr float kScaleTolerance = 0.02f;
    std::vector<Node> texts;
    for (const Scenery::Piece& piece : Scenery::Pieces()) {
        Text* text = Node(piece.node).TryGet<Text>();
        if (!text || text->Value().empty() || !piece.IsInView()) continue;
        // The root of the determinant is the length scale: at 3 pixels a unit, a text grown by 1.5
        // has 4.5 * 4.5 = 20.25, giving 4.5 / 3 = 1.5, so it is left out.
        const float scale = std::sqrt(std::abs(piece.transform.Determinant())) / PixelsPerUnit();
        if (std::abs(scale - 1) <= kScaleTolerance && text->ShownFontSize() < size) texts.push_back(text->node());
    }
    return texts;
}

std::vector<Node> TextsCutBy(const Rect& frame) {
    // Outlines and rounding may reach a pixel or two beyond the lines.
    constexpr float kTolerance = 2;
    const auto sliding = [](Node node) {
        for (; node; node = node.Parent())
            if (node.IsTweening(Tweened::Position)) return true;
        return false;
    };
    std::vector<Node> texts;
    for (const Scenery::Piece& piece : Scenery::Pieces()) {
        Text* text = Node(piece.node).TryGet<Text>();
        if (!text || text->Value().empty() || piece.tint.a <= 0 || piece.transform.Determinant() == 0) continue;
        const Rect seen = piece.clip.Intersection(frame);
        const Rect lines = piece.transform.Bounds(text->LinesIn(piece.rect));
        if (lines.Intersection(seen).IsEmpty() || sliding(Node(piece.node))) continue;
        // A mask that cuts the lines before the frame does, as a scrolled list does, is no fault.
        const bool cut = (lines.min.x < seen.min.x - kTolerance && seen.min.x <= frame.min.x) ||
                         (lines.max.x > seen.max.x + kTolerance && seen.max.x >= frame.max.x) ||
                         (lines.min.y < seen.min.y - kTolerance && seen.min.y <= frame.min.y) ||
                         (lines.max.y > seen.max.y + kTolerance && seen.max.y >= frame.max.y);
        if (cut) texts.push_back(text->node());
    }
    return texts;
}

}  // namespace Stage
