/*
 * Keeps cells for just the entries that a scroll view shows. PresentContent takes a template and
 * fillers, Measure turns the shape into a grid, and SizeContent gives the content the length of
 * the whole list. From then on Scroll runs at each scroll or resize: it compares the entries in
 * view with the live cells and hands spare cells to entries that lack one. The cell at position i
 * in cells_ stands for entry index_ + i, so the two must change together.
 */
#include "shell/widgets/self_adap_content.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"

namespace {

constexpr Vec2 kTopLeft{0, 1};

SelfAdapContent::Shape ShapeOf(const LayoutGroup::Settings& group) {
    if (group.kind != LayoutGroup::Kind::Grid) return {group.padding, group.spacing, {}, 1};
    // A grid that sets just one of columns and rows passes that number on; with both at 0 Measure
    // works out how many fit.
    return {group.padding, group.spacing, group.cell, std::max(group.columns, group.rows)};
}

}  // namespace

ScrollView& SelfAdapContent::View() const { return node().Parent().Parent().Get<ScrollView>(); }

void SelfAdapContent::OnCreate() {
    if (const auto* group = node().TryGet<LayoutGroup>()) {
        // A shape given to the constructor wins over the group's. The settings are read before
        // Remove, which ends the group.
        if (shape_ == Shape()) shape_ = ShapeOf(group->settings());
        node().Remove<LayoutGroup>();
    }
    const auto follow = [content = node()] { content.Get<SelfAdapContent>().Scroll(); };
    View().on_scroll.Add(follow);
    Stage::OnResize(node(), follow);
}

void SelfAdapContent::PresentContent(const Node& sample, std::vector<Filler> fillers) {
    for (const Node& cell : std::exchange(cells_, {})) cell.Destroy();
    sample_ = sample.Hide();
    fillers_ = std::move(fillers);
    index_ = 0;
    grid_ = Measure();
    if (grid_.cell.x <= 0 || grid_.cell.y <= 0) {
        Log::Error("the cells of the list \"{}\" have no size", node().Path());
        fillers_.clear();
        return;
    }
    SizeContent();
    View().StopMoving();
    node().SetAnchoredPosition({});
    Scroll();
}

SelfAdapContent::Grid SelfAdapContent::Measure() const {
    const Insets& padding = shape_.padding;
    const Vec2 room = View().Viewport().Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    Grid grid{.horizontal = !View().IsVertical(), .across = shape_.across, .cell = sample_.Size()};
    if (shape_.cell.x > 0) grid.cell.x = shape_.cell.x;
    if (shape_.cell.y > 0) grid.cell.y = shape_.cell.y;

    // A template that stretches across the list shares the room with its neighbours.
    const auto side = grid.horizontal ? &Vec2::y : &Vec2::x;
    const float gap = shape_.spacing.*side;
    // One gap is added to the room to make up for the last cell, which has none after it. With
    // room for 1000, cells of 300 and a gap of 20, 1020 / 320 gives 3 across.
    const float room_with_gap = room.*side + gap;
    if (grid.across <= 0)
        grid.across = std::max(1, static_cast<int>(room_with_gap / std::max(1.f, grid.cell.*side + gap)));
    const auto across = static_cast<float>(grid.across);
    grid.cell.*side = std::min(grid.cell.*side, room_with_gap / across - gap);

    grid.pitch = grid.cell + shape_.spacing;
    grid.origin = {padding.left, padding.top};
    // Half of what is left over goes before the first cell: in that example (1020 - 3 * 320) / 2 =
    // 30.
    grid.origin.*side += (room_with_gap - across * grid.pitch.*side) / 2;
    return grid;
}

void SelfAdapContent::SizeContent() const {
    const int count = static_cast<int>(fillers_.size());
    // Rounds up: 7 entries, 3 across, take 3 lines.
    const int lines = (count + grid_.across - 1) / grid_.across;
    const Vec2 cells = grid_.pitch * static_cast<float>(lines) - (lines > 0 ? shape_.spacing : Vec2());
    if (grid_.horizontal)
        node().SetWidth(shape_.padding.left + cells.x + shape_.padding.right);
    else
        node().SetHeight(shape_.padding.top + cells.y + shape_.padding.bottom);
}

// From the first entry to one past the last.
std::pair<int, int> SelfAdapContent::EntriesInView() const {
    const auto along = grid_.horizontal ? &Vec2::x : &Vec2::y;
    // Anchored x falls and y grows as the list scrolls on, so x is flipped to make both grow.
    const Vec2 scrolled = node().AnchoredPosition() * Vec2{-1, 1} - grid_.origin;
    const auto first_of = [this](float line) {
        return std::clamp(static_cast<int>(line) * grid_.across, 0, static_cast<int>(fillers_.size()));
    };
    const Vec2 far_edge = scrolled + View().Viewport().Size();
    return {first_of(std::floor(scrolled.*along / grid_.pitch.*along)),
            first_of(std::ceil(far_edge.*along / grid_.pitch.*along))};
}

void SelfAdapContent::Scroll() {
    if (fillers_.empty()) return;
    const auto [first, end] = EntriesInView();
    const auto live_end = [this] { return index_ + static_cast<int>(cells_.size()); };

    std::vector<Node> spare;
    for (; !cells_.empty() && index_ < first; ++index_, cells_.pop_front()) spare.push_back(cells_.front());
    for (; !cells_.empty() && live_end() > end; cells_.pop_back()) spare.push_back(cells_.back());
    if (cells_.empty()) index_ = first;

    while (index_ > first) {
        // Growing at the front goes backwards and puts each cell right after the template, which
        // keeps the siblings in entry order.
        cells_.push_front(ShowEntry(--index_, spare).SetSiblingIndex(sample_.SiblingIndex() + 1));
    }
    while (live_end() < end) cells_.push_back(ShowEntry(live_end(), spare).MoveToFront());
    for (const Node& cell : spare) cell.Destroy();
}

void SelfAdapContent::ScrollTo(Vec2 position) {
    View().JumpTo(position);
    Scroll();
}

Node SelfAdapContent::ShowEntry(int entry, std::vector<Node>& spare) {
    if (spare.empty()) spare.push_back(sample_.Clone(node()));
    const Node cell = spare.back().Show();
    spare.pop_back();
    Place(cell, entry);
    fillers_[entry](cell);
    return cell;
}

void SelfAdapContent::Place(const Node& cell, int entry) const {
    const int line = entry / grid_.across;
    Vec2 slot{static_cast<float>(entry % grid_.across), static_cast<float>(line)};
    if (grid_.horizontal) std::swap(slot.x, slot.y);
    const Vec2 corner = grid_.origin + slot * grid_.pitch;
    cell.SetAnchors(kTopLeft, kTopLeft);
    cell.SetOffsets({corner.x, -corner.y - grid_.cell.y}, {corner.x + grid_.cell.x, -corner.y});
}

void SelfAdapContent::Refill() {
    for (size_t i = 0; i < cells_.size(); ++i) fillers_[index_ + i](cells_[i]);
}

Node SelfAdapContent::Reveal(int entry) {
    if (entry < 0 || entry >= static_cast<int>(fillers_.size())) return {};
    // The entry may have no cell yet, so a marker in its place gives the view something to scroll
    // to.
    const Node marker = node().AddChild("Marker");
    Place(marker, entry);
    View().Reveal(marker);
    marker.Destroy();
    Scroll();
    // An entry before index_ wraps to a huge number, so the one comparison below covers both ends.
    const auto live = static_cast<size_t>(entry - index_);
    return live < cells_.size() ? cells_[live] : Node();
}

SelfAdapContent& RecycledList(const Node& list) {
    const auto* view = list.TryGet<ScrollView>();
    return (view ? view->Content() : list).GetOrAdd<SelfAdapContent>();
}

void PresentFillers(const Node& list, std::vector<SelfAdapContent::Filler> fillers, ListStart start) {
    SelfAdapContent& recycled = RecycledList(list);
    const Node content = recycled.node();
    if (!content) return;
    // Read now, because PresentContent moves the content back to the start.
    const Vec2 position = content.AnchoredPosition();
    recycled.PresentContent(content.Child(0), std::move(fillers));
    if (start == ListStart::WhereItWas) recycled.ScrollTo(position);
}
