/*
 * Checks a scrolling list that keeps cells just for the entries in view and reuses them as it
 * scrolls. Present fills the list with numbers and names each cell for its entry, so a test can
 * read from the child names which entries are alive and in what order. Child 0 of the content is
 * the hidden template that cells are made from, and it has to outlive every presentation.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/widgets/widgets.h"
#include "support/scene.h"

namespace {

class RecycledListTest : public testing::Test {
protected:
    // Registered before any layout is built, since the layouts below use these widgets.
    RecycledListTest() { Widgets::Register(); }

    // Each cell is named for the entry that it shows.
    void Present(int count, ListStart start = ListStart::Top) {
        std::vector<int> entries(count);
        std::iota(entries.begin(), entries.end(), 0);
        PresentList(
            view, entries, [](const Node& cell, int entry) { cell.SetName(std::to_string(entry)); }, start);
    }

    Node Content() const { return view.Get<ScrollView>().Content(); }

    // Every child but the template, in order.
    void ExpectAlive(int first, int last) const {
        // Compared in child order, so a reused cell must also move to the place of its new entry.
        std::vector<std::string> alive, expected;
        for (const Node& cell : Content().Children())
            if (cell.SiblingIndex() > 0) alive.push_back(cell.Name());
        for (int entry = first; entry <= last; ++entry) expected.push_back(std::to_string(entry));
        EXPECT_EQ(alive, expected);
    }

    // Of the cell's top left corner, right and down from the view's.
    Vec2 CornerOf(std::string_view entry) const {
        const Rect cell = Stage::PixelRect(Content().Find(entry));
        const Rect frame = Stage::PixelRect(view);
        // Pixel y grows upwards, so the distance down is taken from the top edges. Rounding lets
        // the corners be compared exactly.
        return {std::round(cell.min.x - frame.min.x), std::round(frame.max.y - cell.max.y)};
    }

    Node view;
};

constexpr std::string_view kGrid = R"(
    <scroll size="320,450"><recycled columns="3" padding="10,20,10,30"/><image size="100" hidden="true"/></scroll>)";

TEST_F(RecycledListTest, AThousandEntriesScrollWithOnlyTheVisibleCellsAlive) {
    view = BuildLayout(kGrid);
    Present(1000);
    // 1000 entries in 3 columns need 334 rows; 20 and 30 are the top and bottom padding. The view
    // is 450 high, so rows 0 to 4, starting at 20 to 420, are in sight: entries 0 to 14.
    EXPECT_EQ(Content().Size().y, 20 + 334 * 100 + 30);
    ExpectAlive(0, 14);
    EXPECT_EQ(CornerOf("4"), (Vec2{110, 120}));
    const Node first_cell = Content().Find("0");

    // The view now covers 150 to 600. Row 0 ends at 120 and is out, row 5 starts at 520 and is in,
    // so the three cells of row 0 serve entries 15 to 17.
    Content().SetAnchorY(150);
    RunFrames();
    ExpectAlive(3, 17);
    EXPECT_THAT(first_cell.Name(), testing::AnyOf("15", "16", "17"));

    // Position 0 is the bottom, where the view starts at 33450 - 450 = 33000. Row 329 ends at
    // 33020 and still shows; entry 999 stands alone in row 333 at 33320.
    view.Get<ScrollView>().SetVerticalPosition(0);
    RunFrames();
    ExpectAlive(987, 999);
    EXPECT_EQ(CornerOf("999"), (Vec2{10, 320}));

    view.Get<ScrollView>().ScrollToTop();
    RunFrames();
    ExpectAlive(0, 14);
}

TEST_F(RecycledListTest, PresentingAgainReplacesTheCellsAndMayKeepThePlace) {
    view = BuildLayout(kGrid);
    Present(1000);
    EXPECT_EQ(RecycledList(view).Reveal(300).Name(), "300");

    Present(1000, ListStart::WhereItWas);
    // Entry 300 is in row 100, which ends at 10120. With that edge at the view's bottom, the view
    // starts at 9670, inside row 96, whose first entry is 288.
    ExpectAlive(288, 302);
    Present(30, ListStart::WhereItWas);
    // Ten rows are 1050 high, so the old place is pulled back to 600, where row 5 is the first in
    // sight.
    ExpectAlive(15, 29);
    // Cells destroyed from outside must not be reused by the next presentation.
    Content().DestroyChildren(1);
    Present(2);
    ExpectAlive(0, 1);
    Present(0);
    EXPECT_EQ(Content().ChildCount(), 1);
}

TEST_F(RecycledListTest, ItTakesOverAGroupsShapeAndStretchesRows) {
    view = BuildLayout(R"(<scroll size="400,300" layout="column" spacing="10" padding="20">
                            <image height="90" hidden="true"/></scroll>)");
    Present(50);
    RunFrames();
    ExpectAlive(0, 2);
    EXPECT_EQ(Content().Size().y, 20 + 50 * 100 - 10 + 20);
    // The width is the view's 400 less 20 of padding on both sides; the height stays the
    // template's 90.
    EXPECT_EQ(Content().Find("1").Size(), (Vec2{360, 90}));
    EXPECT_EQ(CornerOf("1"), (Vec2{20, 120}));
}

TEST_F(RecycledListTest, AHorizontalListFillsColumnByColumn) {
    view = BuildLayout(R"(<scroll size="250,200" direction="horizontal">
                            <recycled rows="2"/><image size="100" hidden="true"/></scroll>)");
    Present(100);
    // Moving the content left by 1000 brings columns 10 to 12 into sight, two entries each. Entry
    // 23 is the lower one of column 11.
    Content().SetAnchorX(-1000);
    RunFrames();
    ExpectAlive(20, 25);
    EXPECT_EQ(CornerOf("23"), (Vec2{100, 100}));
}

}  // namespace
