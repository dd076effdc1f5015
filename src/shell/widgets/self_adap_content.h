#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

class ScrollView;

/// A recycled list, on the content of a scroll view: only the cells in view exist, and one that scrolls out is filled
/// again for an entry that scrolls in. So a filler must set all that differs between entries, both ways.
/// It takes the place of a layout group on the content, and that group's shape if it was given none.
class SelfAdapContent : public ComponentOf<SelfAdapContent> {
public:
    using Filler = std::function<void(Node cell)>;

    struct Shape {
        Insets padding;
        Vec2 spacing;
        Vec2 cell;       // a length of 0 is the template's
        int across = 0;  // the columns of a vertical list or the rows of a horizontal one; 0 for as many as fit

        bool operator==(const Shape&) const = default;
    };

    SelfAdapContent() = default;
    explicit SelfAdapContent(const Shape& shape) : shape_(shape) {}
    SelfAdapContent(const SelfAdapContent& other) : ComponentOf(other), shape_(other.shape_) {}

    /// Replaces the cells with copies of `sample`, one for each filler, and scrolls to the start.
    void PresentContent(const Node& sample, std::vector<Filler> fillers);
    /// Catches up with the scroll position, however far it has moved. The scroll view calls this by itself.
    void Scroll();
    /// Moves the content to an anchored position, or as near as the list's length allows.
    void ScrollTo(Vec2 position);
    /// Fills the live cells again, for example to move a selection mark.
    void Refill();
    /// Scrolls just far enough to show an entry, and gives its cell.
    Node Reveal(int entry);

    /// The live cells in order; the first shows entry Index().
    const std::deque<Node>& Tlist() const { return cells_; }
    int Index() const { return index_; }

    void OnCreate() override;

private:
    /// The shape with its blanks filled in, and which way it runs.
    struct Grid {
        bool horizontal = false;
        int across = 1;
        Vec2 cell;
        Vec2 pitch;
        Vec2 origin;  // of the first cell, right and down from the content's top left corner
    };

    ScrollView& View() const;
    Grid Measure() const;
    void SizeContent() const;
    std::pair<int, int> EntriesInView() const;
    Node ShowEntry(int entry, std::vector<Node>& spare);
    void Place(const Node& cell, int entry) const;

    Shape shape_;
    Grid grid_;
    Node sample_;
    std::vector<Filler> fillers_;
    std::deque<Node> cells_;
    int index_ = 0;
};

enum class ListStart { Top, WhereItWas };

/// The list of a scroll view or of its content.
SelfAdapContent& RecycledList(const Node& list);
/// Shows one cell for each filler in a scroll view (or its content), whose content's first child is the template.
void PresentFillers(const Node& list, std::vector<SelfAdapContent::Filler> fillers, ListStart start = ListStart::Top);

/// The same with one cell for each entry: `fill(Node cell, const Entry& entry)`. The entries are copied.
template <class Entries, class Fill>
void PresentList(const Node& list, const Entries& entries, Fill fill, ListStart start = ListStart::Top) {
    std::vector<SelfAdapContent::Filler> fillers;
    for (const auto& entry : entries) fillers.push_back([fill, entry](Node cell) { fill(cell, entry); });
    PresentFillers(list, std::move(fillers), start);
}
