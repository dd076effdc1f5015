#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/input/input_event.h"
#include "engine/scene/node.h"

/// All the canvases in the window. Pixels here are window pixels: from the bottom left, y up.
namespace Stage {

// --- For the main loop

void Resize(Vec2 pixels);
void Handle(const InputEvent& event);
/// One frame: a pending screen load, components' hooks, tweens, layout, and the freeing of destroyed nodes.
void Update(float seconds);
/// Adds the picture to the list.
void Draw(DrawList& list);
/// Whether anything visible has changed since the last Draw.
bool NeedsRedraw();
/// Whether something visible is in motion or about to be. Tweens on hidden nodes do not count, but still need Update.
bool IsAnimating();
/// Whether what moves needs every frame: anything but endless loops, which are ambient (Component::IsAmbient).
bool NeedsEveryFrame();
/// Whether an input field has the keyboard.
bool WantsTyping();

// --- For the game

Vec2 PixelSize();
/// The scale of the canvases.
float PixelsPerUnit();
/// Calls back after every change of the window's size, for as long as `owner` exists.
void OnResize(const Node& owner, std::function<void()> callback);

/// Declares that something lies over the node. All below it goes on moving and is drawn with the rest, but it no longer
/// asks for a redraw or keeps the program awake.
void SetCovered(const Node& node, bool covered);

Node AddCanvas(std::string_view name);
std::vector<Node> Canvases();
/// A path that starts with a canvas's name: "MainCanvas/AdjustFrame", with or without a leading '/'.
Node Find(std::string_view path);
Node TryFind(std::string_view path);
std::vector<Node> FindTagged(std::string_view tag, bool hidden_too = false);

// --- For tests and the play driver

/// The box around the node, whether or not masks or the window's edge cut it.
Rect PixelRect(const Node& node);
/// The topmost node that takes taps there.
Node HitAt(Vec2 pixel);
/// The interactable button, toggle, slider or input field that a tap there would reach.
Node ControlAt(Vec2 pixel);
/// The interactable controls that are at least partly in view, covered or not, in drawing order.
std::vector<Node> VisibleControls();
/// Scrolls every scroll view around the node just far enough to show it.
void ScrollIntoView(const Node& node);
/// The visible texts that do not fit their boxes, even shrunk.
std::vector<Node> OverflowingTexts();
/// The visible texts whose letters are drawn smaller than `size` canvas units, once shrunk to fit. Texts drawn at
/// another scale than their canvas (a miniature, or one in the middle of growing) are left out.
std::vector<Node> TextsSmallerThan(float size);
/// The visible texts that the edge of `frame`, in window pixels, cuts through: some of their lines lie inside it
/// and some beyond, where no mask cut them first. Texts that slide (a banner on its way in or out) are left out.
std::vector<Node> TextsCutBy(const Rect& frame);

}  // namespace Stage
