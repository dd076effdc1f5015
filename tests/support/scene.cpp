/*
 * Plays the part of the main loop and of the finger for tests of single nodes. Every frame
 * advances time first, then updates the stage, then ends.
 */
#include "support/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/time/frame.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kDragSteps = 5;

}  // namespace

Node BuildLayout(std::string_view xml) {
    const Node canvas = Stage::TryFind("Canvas");
    return Layouts::FromText(xml, canvas ? canvas : Stage::AddCanvas("Canvas"));
}

void RunFrames(double seconds) {
    // Rounds to whole frames: 0.5 seconds gives 30, and 0 still gives 1.
    for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
        Frame::Advance(kFrame);
        // The stage gets scaled time, while Frame::Advance is given the plain step.
        Stage::Update(static_cast<float>(kFrame * Frame::TimeScale()));
        Frame::End();
    }
}

DrawList DrawFrame() {
    DrawList list;
    Stage::Draw(list);
    return list;
}

Vec2 CenterOf(const Node& node) { return Stage::PixelRect(node).Center(); }

void SendPointer(InputEvent::Kind kind, Vec2 pixel) { Stage::Handle({.kind = kind, .position = pixel}); }

void TapOn(const Node& node) {
    const Vec2 pixel = CenterOf(node);
    SendPointer(InputEvent::Kind::PointerDown, pixel);
    SendPointer(InputEvent::Kind::PointerUp, pixel);
}

void DragFrom(const Node& node, Vec2 travel) {
    const Vec2 start = CenterOf(node);
    SendPointer(InputEvent::Kind::PointerDown, start);
    for (int step = 1; step <= kDragSteps; ++step) {
        // A travel of 100 goes in moves of 20, each with a frame to react in. The last move
        // already reaches the end, so the release adds no jump.
        SendPointer(InputEvent::Kind::PointerMove, start + travel * static_cast<float>(step) / kDragSteps);
        RunFrames();
    }
    SendPointer(InputEvent::Kind::PointerUp, start + travel);
}
