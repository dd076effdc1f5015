/*
 * Wraps a drawing in an SVG group that moves, turns and scales it, then adds its reflection and
 * picks its layer if asked. Place reads the attributes with neutral defaults and leaves the
 * geometry to Transform, which runs a second time for the reflected copy. The order counts: the
 * mirror reflects what is already placed, and the layer is chosen after both halves are together.
 */
#include "placement.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

constexpr std::string_view kPlacements[] = {"at", "scale", "turn", "flip", "pivot", "mirror", "layer"};
// Subjects are drawn in a box of 512 units.
constexpr double kCentre = 256;

using Placement = Sources::ByName<Value>;

struct Pair {
    double x;
    double y;
};

// "x,y", or one number for both.
Pair ReadPair(const Placement& placement, std::string_view name, double otherwise) {
    const auto entry = placement.find(name);
    if (entry == placement.end()) return {otherwise, otherwise};
    const std::vector<Value> items = entry->second.Items();
    if (items.empty() || items.size() > 2) throw ArtError("'" + std::string(name) + "' takes one or two numbers");
    // With a single item, front and back are the same one: "3" gives 3 and 3, "3,5" gives 3 and 5.
    return {items.front().Number(), items.back().Number()};
}

bool IsOn(const Placement& placement, std::string_view name) {
    const auto entry = placement.find(name);
    return entry != placement.end() && entry->second.IsTrue();
}

void Transform(Drawing& drawing, Pair shift, double degrees, Pair scale, Pair pivot) {
    // The pivot needs no test, because without a turn or a scale its two translations cancel out.
    if (shift.x == 0 && shift.y == 0 && degrees == 0 && scale.x == 1 && scale.y == 1) return;
    // The renderer rejects a transform that cannot be undone.
    if (scale.x == 0 || scale.y == 0) drawing = {};
    // SVG applies the list from right to left: pivot to the origin, scale, turn, then back with
    // the shift added. With pivot 256, scale 2 and no shift, x = 300 becomes 44, 88 and at last
    // 344.
    drawing.Wrap(fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">)svg",
                             pivot.x + shift.x, pivot.y + shift.y, degrees, scale.x, scale.y, -pivot.x, -pivot.y),
                 "</g>");
}

}  // namespace

bool IsPlacement(std::string_view attribute) {
    return std::ranges::find(kPlacements, attribute) != std::end(kPlacements);
}

void Place(Drawing& drawing, const Placement& placement) {
    if (placement.empty()) return;
    Pair scale = ReadPair(placement, "scale", 1);
    if (IsOn(placement, "flip")) scale.x = -scale.x;
    Transform(drawing, ReadPair(placement, "at", 0), ReadPair(placement, "turn", 0).x, scale,
              ReadPair(placement, "pivot", kCentre));
    if (IsOn(placement, "mirror")) {
        Drawing twin = drawing;
        // Reflects about the middle of the box whatever the pivot was: x = 100 lands at 412.
        Transform(twin, {0, 0}, 0, {-1, 1}, {kCentre, kCentre});
        drawing.Add(twin);
    }
    if (const auto layer = placement.find("layer"); layer != placement.end()) drawing.MoveTo(layer->second.Text());
}
