/*
 * Works out where a node sits and how large it is from its attributes. ReadPlace first settles the
 * anchors and the pivot, then runs ReadAxis once across and once upright, which derives size_delta
 * and position from them and may still stretch the anchors. Axis holds member pointers and
 * attribute names, so that one body of code serves both directions. The widgets of the node and
 * its parent must be there already, since the rules for fitting look them up.
 */
#include "engine/layout/read_place.h"

#include <optional>
#include <string>

#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace Layouts {
namespace {

using Kind = LayoutGroup::Kind;

// What differs between the two axes.
struct Axis {
    float Vec2::*of;
    bool Sizing::*fits;
    // Low is the edge with the smaller coordinate. Upright that is the bottom, because y grows
    // upwards.
    float Insets::*low_edge;
    float Insets::*high_edge;
    std::string position;
    std::string length;
    Kind line;  // the group that runs along it
};

const Axis kAcross{&Vec2::x, &Sizing::fit_width, &Insets::left, &Insets::right, "x", "width", Kind::Row};
const Axis kUpright{&Vec2::y, &Sizing::fit_height, &Insets::bottom, &Insets::top, "y", "height", Kind::Column};

// Anchors are shares of the parent, counted from its bottom left corner. A name that is no stretch
// becomes a point, with both corners the same.
std::optional<Rect> NamedAnchors(std::string_view word) {
    if (word == "fill") return Rect{{0, 0}, {1, 1}};
    if (word == "top-stretch") return Rect{{0, 1}, {1, 1}};
    if (word == "middle-stretch") return Rect{{0, 0.5f}, {1, 0.5f}};
    if (word == "bottom-stretch") return Rect{{0, 0}, {1, 0}};
    if (word == "left-stretch") return Rect{{0, 0}, {0, 1}};
    if (word == "center-stretch") return Rect{{0.5f, 0}, {0.5f, 1}};
    if (word == "right-stretch") return Rect{{1, 0}, {1, 1}};
    const std::optional<Vec2> point = NamedPoint(word);
    return point ? std::optional(Rect{*point, *point}) : std::nullopt;
}

// The scroll view whose content the node is.
const ScrollView* ScrolledBy(const Node& node) {
    const ScrollView* view = node.Parent().Parent().TryGet<ScrollView>();
    return view && view->Content() == node ? view : nullptr;
}

// A named anchor is the pivot too, so that `at` measures from edge to edge. Says whether the node has an anchor.
bool ReadAnchors(NodeData& node, Attributes& attributes) {
    std::string_view otherwise;
    if (const ScrollView* view = ScrolledBy(Node(&node)))
        otherwise = !view->IsHorizontal() ? "top-stretch" : !view->IsVertical() ? "left-stretch" : "top-left";
    const std::string word = attributes.Text("anchor", otherwise);
    if (word.empty()) return false;

    if (const std::optional<Rect> anchors = NamedAnchors(word)) {
        node.anchor_min = anchors->min;
        node.anchor_max = anchors->max;
        node.pivot = anchors->Center();
    } else if (const std::vector<float> n = attributes.Numbers("anchor"); n.size() == 2 || n.size() == 4) {
        node.anchor_min = {n[0], n[1]};
        node.anchor_max = {n[n.size() - 2], n.back()};
    } else if (!n.empty()) {
        attributes.Reject("anchor");
    }
    return true;
}

// Whether a text or a group that is given no length takes that of its content, rather than that of its parent.
bool FitsUnasked(const NodeData& data, const Axis& axis, bool anchored) {
    const Node node(&data);
    const LayoutGroup* group = node.TryGet<LayoutGroup>();
    if ((!group && !node.TryGet<Text>()) || data.anchor_min.*axis.of != data.anchor_max.*axis.of) return false;

    const LayoutGroup* line = data.sizing.floats ? nullptr : node.Parent().TryGet<LayoutGroup>();
    // Without a group around it, only a node with an anchor fits unasked; one without is stretched
    // over its parent by ReadAxis.
    if (!line) return anchored;
    if (line->settings().kind == Kind::Grid) return false;
    // Across the line a child fits only if its parent does, so the parent's sizing must have been
    // read first.
    if (line->settings().kind != axis.line) return data.parent->sizing.*axis.fits;
    // A column in a row is the exception: its texts need a width to wrap at, so it takes the room that is left.
    const bool wraps_in_row = axis.line == Kind::Row && group && group->settings().kind != Kind::Row;
    return data.sizing.grow == 0 && !wraps_in_row;
}

void ReadAxis(NodeData& node, Attributes& attributes, const Axis& axis, bool anchored) {
    const std::string fit = attributes.Text("fit");
    const bool sized = attributes.Has(axis.length);
    const bool fits = fit == "both" || fit == axis.length || (!sized && FitsUnasked(node, axis, anchored));
    node.sizing.*axis.fits = fits;
    node.sizing.min.*axis.of = attributes.Number("min-" + axis.length);
    node.sizing.max.*axis.of = attributes.Number("max-" + axis.length, Sizing::kUnlimited);

    float& low = node.anchor_min.*axis.of;
    float& high = node.anchor_max.*axis.of;
    // A point with neither a length nor fitting would leave a length of zero, so the node spans
    // its parent instead. Both names are references, so this changes the node's anchors and the
    // branch taken below.
    if (low == high && !sized && !fits && !ScrolledBy(Node(&node))) low = 0, high = 1;

    const Insets margin = attributes.Edges("margin");
    const float before = margin.*axis.low_edge;
    const float after = margin.*axis.high_edge;
    const float pivot = node.pivot.*axis.of;
    float& length = node.size_delta.*axis.of;
    float& position = node.position.*axis.of;
    length = attributes.Number(axis.length);
    position = attributes.Number(axis.position);
    if (low != high) {
        // Margins of 10 and 20 give a length of -30, relative to the span of the anchors. With a
        // pivot of 0.5 the position moves by 10 - 15 = -5, which leaves those gaps at the two
        // ends.
        length = -before - after;
        position += before + length * pivot;
    } else if (attributes.Has("margin")) {
        // A margin counts from the edge that the point lies on: 10 before a length of 100 with a
        // pivot of 0.5 moves the position by 60. A point between the edges ignores it.
        if (low == 0) position += before + length * pivot;
        if (low == 1) position -= after + length * (1 - pivot);
    }
}

}  // namespace

void ReadPlace(NodeData& node, Attributes& attributes) {
    const bool anchored = ReadAnchors(node, attributes);
    node.pivot = attributes.Point("pivot", node.pivot);
    node.scale = attributes.Pair("scale", node.scale);
    node.rotation = attributes.Number("rotation");
    // This and grow must be set before ReadAxis, where FitsUnasked looks at them.
    node.sizing.floats = attributes.Flag("float");
    node.sizing.grow = attributes.Number("grow");
    attributes.Choice<bool>("fit", {{"width", true}, {"height", true}, {"both", true}}, false);
    ReadAxis(node, attributes, kAcross, anchored);
    ReadAxis(node, attributes, kUpright, anchored);
}

}  // namespace Layouts
