/*
 * Places a node's children in a row, a column or a grid. OnLayout gathers the active children that
 * do not float, ties them to the group's top left corner and hands them to the line or grid
 * arranger. Both settle sizes first, fitting the group to its content where its sizing asks for
 * that, and set positions afterwards. Corners are reckoned with y down from the top left, and
 * PutCorner turns them into pivot positions with y up.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/placement.h"
#include "engine/scene/tree.h"

namespace {

using Axis = float Vec2::*;
using Children = std::vector<NodeData*>;
using Settings = LayoutGroup::Settings;

constexpr Vec2 kTopLeft{0, 1};

Axis Across(Axis axis) { return axis == &Vec2::x ? &Vec2::y : &Vec2::x; }

Vec2 Margins(const Insets& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

bool Fits(const NodeData& node, Axis axis) { return axis == &Vec2::x ? node.sizing.fit_width : node.sizing.fit_height; }

Vec2 Room(const NodeData& group, const Settings& settings) {
    return Placement::SizeOf(group) - Margins(settings.padding);
}

void FitAround(NodeData& group, const Settings& settings, Axis axis, float content) {
    if (Fits(group, axis)) Placement::Fit(group, axis, content + Margins(settings.padding).*axis);
}

// Where content of that size begins, from the group's top left with y down. Content too large starts at the padding.
Vec2 Origin(const NodeData& group, const Settings& settings, Vec2 content) {
    const Vec2 spare = Room(group, settings) - content;
    // An align.y of 1 means the top, where y is 0 here, so it is turned round.
    return {settings.padding.left + std::max(spare.x, 0.f) * settings.align.x,
            settings.padding.top + std::max(spare.y, 0.f) * (1 - settings.align.y)};
}

// A child that would fill its parent fills its place in the line instead.
void Adopt(NodeData& child, Axis along) {
    const Vec2 span = child.anchor_max - child.anchor_min;
    // The anchors are collapsed below, so the wish to fill is kept in sizing, where later layouts
    // still find it. A grow that is already set stays.
    if (span.*Across(along) != 0) child.sizing.stretches = true;
    if (span.*along != 0 && child.sizing.grow == 0) child.sizing.grow = 1;
    child.anchor_min = child.anchor_max = kTopLeft;
}

void PutCorner(NodeData& child, Vec2 corner) {
    const Vec2 size = child.size_delta;
    // From corner to pivot: corner (10, 20), size (100, 40) and a pivot in the middle give (60,
    // -40).
    const Vec2 position{corner.x + size.x * child.pivot.x, -corner.y - size.y * (1 - child.pivot.y)};
    if (std::exchange(child.position, position) != position) Tree::Touch(child);
}

float LineLength(const Children& children, Axis along, float gap) {
    // Starts one gap short, since the loop adds a gap after the last child too: three children of
    // 50 with gaps of 10 give -10 + 180 = 170.
    float length = children.empty() ? 0 : -gap;
    for (const NodeData* child : children) length += child->size_delta.*along + gap;
    return length;
}

// Growing children share what the others and the gaps leave, in proportion to their grow. In a
// room of 500 with gaps of 10, a child of 100 leaves 380 for two that grow by 1 and 3, which get
// 95 and 285. The group is fitted before its room is measured, as fitting may change it.
void SizeAlong(NodeData& group, const Settings& settings, const Children& children, Axis along) {
    float shares = 0;
    float taken = children.empty() ? 0 : settings.spacing.*along * static_cast<float>(children.size() - 1);
    for (NodeData* child : children) {
        shares += child->sizing.grow;
        if (child->sizing.grow > 0) continue;
        Placement::Arrange(*child);
        taken += child->size_delta.*along;
    }
    FitAround(group, settings, along, taken);
    const float spare = std::max(0.f, Room(group, settings).*along - taken);
    for (NodeData* child : children)
        if (child->sizing.grow > 0) Placement::Resize(*child, along, spare * child->sizing.grow / shares);
}

// Stretching children have no say in the group's size across the line; they are resized to its
// room once that is settled.
void SizeAcross(NodeData& group, const Settings& settings, const Children& children, Axis across) {
    float widest = 0;
    for (NodeData* child : children) {
        if (child->sizing.stretches) continue;
        Placement::Arrange(*child);
        widest = std::max(widest, child->size_delta.*across);
    }
    FitAround(group, settings, across, widest);
    for (NodeData* child : children)
        if (child->sizing.stretches) Placement::Resize(*child, across, Room(group, settings).*across);
}

void ArrangeLine(NodeData& group, const Settings& settings, const Children& children, Axis along) {
    // Widths come first, since a text's height depends on its width.
    for (const Axis axis : {&Vec2::x, &Vec2::y})
        (axis == along ? SizeAlong : SizeAcross)(group, settings, children, axis);

    const Axis across = Across(along);
    Vec2 content;
    content.*along = LineLength(children, along, settings.spacing.*along);
    Vec2 corner = Origin(group, settings, content);
    for (NodeData* child : children) {
        // Unlike the line as a whole, a child too large for it keeps its alignment and sticks out.
        const float spare = Room(group, settings).*across - child->size_delta.*across;
        corner.*across = across == &Vec2::x ? settings.padding.left + spare * settings.align.x
                                            : settings.padding.top + spare * (1 - settings.align.y);
        PutCorner(*child, corner);
        corner.*along += child->size_delta.*along + settings.spacing.*along;
    }
}

void ArrangeGrid(NodeData& group, const Settings& settings, const Children& children) {
    constexpr float kRoundingSlack = 0.01f;
    const Vec2 pitch = settings.cell + settings.spacing;
    const bool by_columns = settings.rows > 0;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 units with
    // cells of 100 and gaps of 10 give 330 / 110 = 3. The slack keeps a rounding error from losing
    // a column.
    const int fitting =
        static_cast<int>((Room(group, settings).x + settings.spacing.x + kRoundingSlack) / std::max(pitch.x, 1.f));
    // Rows win if both numbers are set. The minimum of 1 keeps the divisions below valid.
    int per_line = std::max(1, by_columns ? settings.rows : settings.columns > 0 ? settings.columns : fitting);
    if (settings.narrow && !by_columns) per_line = std::clamp(static_cast<int>(children.size()), 1, per_line);
    const auto cells = [by_columns](int in_line, int line) {
        const auto a = static_cast<float>(in_line), b = static_cast<float>(line);
        return by_columns ? Vec2{b, a} : Vec2{a, b};
    };

    const int count = static_cast<int>(children.size());
    // Lines are rounded up: 7 children at 3 a line need (7 + 2) / 3 = 3. The spacing after the
    // last cell is taken off, so an empty grid needs its own case to avoid a negative size.
    const Vec2 content =
        count == 0 ? Vec2() : cells(per_line, (count + per_line - 1) / per_line) * pitch - settings.spacing;
    for (const Axis axis : {&Vec2::x, &Vec2::y}) FitAround(group, settings, axis, content.*axis);
    const Vec2 origin = Origin(group, settings, content);
    for (int i = 0; NodeData * child : children) {
        for (const Axis axis : {&Vec2::x, &Vec2::y}) Placement::Resize(*child, axis, settings.cell.*axis);
        // With 3 a line, child 5 counted from 0 goes to column 2 of row 1, or to column 1 of row 2
        // when filling by columns.
        PutCorner(*child, origin + cells(i % per_line, i / per_line) * pitch);
        ++i;
    }
}

}  // namespace

void LayoutGroup::Configure(const Settings& settings) {
    settings_ = settings;
    RequestLayout();
}

void LayoutGroup::OnLayout() {
    const Axis along = settings_.kind == Kind::Row ? &Vec2::x : &Vec2::y;
    Children children;
    for (const auto& child : owner()->children) {
        if (!child->active || child->sizing.floats) continue;
        Adopt(*child, along);
        children.push_back(child.get());
    }
    if (settings_.kind == Kind::Grid)
        ArrangeGrid(*owner(), settings_, children);
    else
        ArrangeLine(*owner(), settings_, children, along);
}
