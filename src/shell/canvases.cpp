/*
 * Gives access to the two canvases and fits them to the window. AdjustTopLevel works out one
 * margin, applies it to the "AdjustFrame" of both canvases and puts the black side bars on the
 * main canvas only.
 */
#include "shell/canvases.h"

#include <algorithm>
#include <string>

#include "core/player_data.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"

Node MainCanvas() { return Stage::Find("MainCanvas"); }

Node ToolCanvas() { return Stage::Find("ToolCanvas"); }

Node FindWindow(std::string_view path) { return MainCanvas().Find("AdjustFrame").Find(path); }

namespace {

// A window less slender than this (height to width) gets side bars.
constexpr float kWidestRatio = 1.7f;
constexpr Vec2 kSideBarExcess{30, 60};
constexpr int kSideBarOrder = 1000;

struct Side {
    const char* bar;
    float edge;
};
constexpr Side kSides[] = {{"leftInterset", 0}, {"rightInterset", 1}};

// Creates a bar on first need and returns the same one afterwards, so repeated adjusting adds no
// duplicates.
Node SideBar(const Side& side) {
    if (const Node existing = MainCanvas().TryFind(side.bar)) return existing;
    const Node bar = MainCanvas().AddChild(side.bar);
    bar.Add<Image>();
    return bar.SetAnchors({side.edge, 0.5f}, {side.edge, 0.5f}).SetColor(kBlack).SetSortingOrder(kSideBarOrder);
}

}  // namespace

void ViewManager::AdjustTopLevel() {
    const Vec2 window = Stage::PixelSize();
    const float top_cut = Host::behaviour().notch_pixels;
    Log::Info("safe area is {} x {}", window.x, window.y - top_cut);

    const float reference_height = MainCanvas().Get<Canvas>().ReferenceSize().y;
    // Half the width beyond the widest allowed shape, turned from pixels into canvas units. A 1200
    // x 1700 window may be 1000 wide, which leaves 100 pixels a side, or 200 units at a reference
    // height of 3400. Slender windows come out negative and are held at 0.
    const float margin = std::max(0.f, (window.x - window.y / kWidestRatio) / 2 * reference_height / window.y);
    const bool too_wide = window.y / window.x < kWidestRatio;
    for (const Node& canvas : {MainCanvas(), ToolCanvas()}) {
        canvas.Get<Canvas>().SetMatch(too_wide ? Canvas::Match::Height : Canvas::Match::Width);
        canvas.Find("AdjustFrame").SetOffsets({margin, 0}, {-margin, -top_cut});
    }
    // With a margin of 200 a bar is 430 wide. A window that is slender enough only hides bars, and
    // TryFind avoids creating them for that.
    for (const Side& side : kSides) {
        if (too_wide)
            SideBar(side).SetSize(Vec2{2 * margin, reference_height} + kSideBarExcess).Show();
        else
            MainCanvas().TryFind(side.bar).Hide();
    }
    DataManager::data().AdjustFrameValue = 0;
}
