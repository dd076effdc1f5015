/*
 * Tests how layout XML becomes a tree of nodes: placing, rows and grids, styles, templates,
 * actions and texts that do not fit. A test builds a layout from a string, or overrides layout
 * files and includes or loads them, then compares pixel boxes, names or logged errors with numbers
 * worked out by hand. The numbers rest on a canvas of 1080 by 1920. Registered elements and
 * actions, overridden files and the translator are shared state that layouts look up by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Left, top, width and height from the parent's top left, the way one reads a sketch.
std::array<long, 4> Box(const Node& node) {
    const Rect rect = Stage::PixelRect(node);
    const Rect parent = Stage::PixelRect(node.Parent());
    // Stage pixels count upwards, so the distance from the top is the parent's max.y less the
    // node's. Rounding lets the tests compare whole numbers.
    return {std::lround(rect.min.x - parent.min.x), std::lround(parent.max.y - rect.max.y), std::lround(rect.Width()),
            std::lround(rect.Height())};
}

std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node& child : node.Children()) names.push_back(child.Name());
    return names;
}

TEST(Layout, Places) {
    // Without an anchor a sized node sits in the middle and y counts upwards: 80 by 20 at 10,100
    // has its left at 540 + 10 - 40 = 510 and its top at 960 - 100 - 10 = 850. Margins go left,
    // top, right, bottom, so 10,20,30,40 leaves 1040 by 1860. An offset may be a sum: 50 +
    // 2*(90+10) is 250, and the centre pivot takes off half of 100 to give a left of 200. Four
    // anchor numbers are fractions of the parent from its lower left.
    const std::pair<const char*, std::array<long, 4>> cases[] = {
        {"", {0, 0, 1080, 1920}},
        {R"(size="80,20" at="10,100")", {510, 850, 80, 20}},
        {R"(margin="10,20,30,40")", {10, 20, 1040, 1860}},
        {R"(anchor="top-stretch" height="100" margin="24")", {24, 24, 1032, 100}},
        {R"(anchor="bottom" height="100" y="10")", {0, 1810, 1080, 100}},
        {R"(anchor="top-right" size="96" at="-4,-4")", {980, 4, 96, 96}},
        {R"(anchor="top-right" size="96" margin="4" pivot="center")", {980, 4, 96, 96}},
        {R"(anchor="top-left" size="100" pivot="center" at="50 + 2*(90+10), -50")", {200, 0, 100, 100}},
        {R"(anchor="0.25,0,0.75,0.5")", {270, 960, 540, 960}},
    };
    for (const auto& [attributes, box] : cases)
        EXPECT_EQ(Box(BuildLayout(std::string("<node ") + attributes + "/>")), box) << attributes;
}

// Padding leaves 980, and two gaps and the fixed 100 leave 840, shared 1 to 2 as 280 and 560. The
// third node therefore starts at 10 + 100 + 20 + 280 + 20 = 430. The floating node takes no share
// and no gap and is centred on the row.
TEST(Layout, ARowSharesWhatIsLeftAndClosesGaps) {
    const Node row = BuildLayout(R"(<row size="1000,100" padding="10" spacing="20">
        <node size="100,40"/> <node/> <node grow="2"/> <node float="true" size="10"/>
    </row>)");
    EXPECT_THAT(Box(row.Child(0)), ElementsAre(10, 30, 100, 40));
    EXPECT_THAT(Box(row.Child(2)), ElementsAre(430, 10, 560, 80));
    EXPECT_THAT(Box(row.Child(3)), ElementsAre(495, 45, 10, 10));
    // A hidden child gives up its gap as well as its width: 980 - 20 = 960 is shared 1 to 2, so
    // the next node gets 320 and moves to the padding's edge.
    row.Child(0).Hide();
    EXPECT_THAT(Box(row.Child(1)), ElementsAre(10, 10, 320, 80));
}

TEST(Layout, AHiddenPanelGrowsWithItsWrappedText) {
    const Node panel = BuildLayout(R"(<column anchor="center" width="400" padding="20" hidden="true">
        <row><image size="60"/><text name="story" grow="1"/></row> <node name="foot" height="50"/>
    </column>)");
    // Padding 20 + image 60 + foot 50 + padding 20. The sizes hold although the panel is hidden.
    EXPECT_EQ(panel.Size().y, 150);
    const Node story = panel.Find("row/story").SetText("A long line of words that has to wrap more than once here.");
    EXPECT_EQ(story.Size().x, 300);
    // Above 100 the text is surely taller than the image's 60, so it sets the height of the row.
    // The 90 below is then the foot and both paddings.
    EXPECT_GT(story.PreferredHeight(), 100);
    EXPECT_EQ(panel.Size().y, story.PreferredHeight() + 90);
    EXPECT_EQ(Box(panel.Find("foot"))[1], std::lround(story.PreferredHeight()) + 20);
}

// Five columns take 5 * 176 + 4 * 16 = 944 of the 1000, and a sixth would need 1136. The hidden
// node takes no cell, so 11 shown clones make three lines: 3 * 176 + 2 * 16 = 560 high.
TEST(Layout, AGridHasAsManyColumnsAsFitAndSizesItsScrollContent) {
    const Node content = BuildLayout(R"(<scroll size="1000,300" layout="grid" cell="176" spacing="16">
        <node hidden="true"/>
    </scroll>)")
                             .Find("Viewport/Content");
    for (int i = 0; i < 11; ++i) content.Child(0).Clone().Show();
    EXPECT_THAT(Box(content), ElementsAre(0, 0, 1000, 560));
    // Child 0 is the hidden one, so child 7 is the seventh cell: second line, second column. The
    // 56 left over is halved, which gives 28 + 192 = 220.
    EXPECT_THAT(Box(content.Child(7)), ElementsAre(220, 192, 176, 176));
}

// With narrow set, two cells are centred as a line of their own, 2 * 176 + 16 = 368 wide, and
// start at (1000 - 368) / 2 = 316. Once there are 11 cells, the columns stand where the ordinary
// grid has them.
TEST(Layout, ANarrowGridGathersAShortLineByItsAlignment) {
    const Node content = BuildLayout(R"(<scroll size="1000,300" layout="grid" narrow="true" cell="176" spacing="16">
        <node hidden="true"/>
    </scroll>)")
                             .Find("Viewport/Content");
    for (int i = 0; i < 2; ++i) content.Child(0).Clone().Show();
    EXPECT_THAT(Box(content.Child(1)), ElementsAre(316, 0, 176, 176));
    EXPECT_THAT(Box(content.Child(2)), ElementsAre(508, 0, 176, 176));
    for (int i = 0; i < 9; ++i) content.Child(0).Clone().Show();
    EXPECT_THAT(Box(content.Child(7)), ElementsAre(220, 192, 176, 176));
}

// The first button takes its width from wide, which overrides the 200 of plain, its opacity from
// faint, and its height and font size from its own attributes. The green text comes from plain by
// way of wide.
TEST(Layout, StylesInheritAndWhatIsWrittenWins) {
    const Node row = BuildLayout(R"(<layout>
        <style name="plain" size="200,80" color="#00F" Text.color="#0F0" Text.font-size="20"/>
        <style name="wide" style="plain" width="400"/>
        <style name="faint" opacity="0.5"/>
        <node>
            <button style="wide faint" height="90" literal="Go" Text.font-size="50"/>
            <button style="plain"><text name="Text" color="#F00"/></button>
            <button style="plain"/>
        </node>
    </layout>)");
    EXPECT_EQ(row.Child(0).Size(), (Vec2{400, 90}));
    EXPECT_EQ(row.Child(0).Opacity(), 0.5f);
    EXPECT_EQ(row.Child(0).GetText(), "Go");
    EXPECT_EQ(row.Child(0).Find("Text").GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(row.Child(0).Find("Text").Get<Text>().Style().size, 50);
    // A child written out in the layout keeps its own colour against the Text.color of the style.
    EXPECT_EQ(row.Child(1).Find("Text").GetColor(), kRed);
}

// The offer's children go through two slots: that of SampleOffer and, inside it, that of
// SampleCard. The kit file is included nowhere, yet its templates and colour are found by name.
TEST(Layout, TemplatesTakeParametersChildrenAndEdits) {
    Assets::Override("layouts/kit/sample.xml", R"(<layout>
        <color name="sample" value="#FF0000"/>
        <template name="SampleCard" title="" badge="">
            <node size="300">
                <text name="title" literal="$title"/>
                <node name="body"><slot/><node name="rule"/></node>
                <image name="badge" if="$badge"/>
                <node name="foot"/>
            </node>
        </template>
        <template name="SampleOffer" price="0">
            <SampleCard title="Only $price$$"><slot/></SampleCard>
        </template>
    </layout>)");
    // An attribute on the use of a template edits its root, so width turns 300 by 300 into 500 by
    // 300, and title.color edits the inner node of that name. The repeat counts $i from 1 beside
    // the items, which gives a_1 and b_2.
    Assets::Override("layouts/offer.xml", R"(<SampleOffer price="5" width="500" title.color="sample/0.5">
        <repeat each="a, b" from="1"><node name="${item}_$i"/></repeat>
        <set path="body" insert-at="0" hidden="true"><node name="first"/></set>
        <remove path="foot"/>
    </SampleOffer>)");
    const Node offer = BuildLayout(R"(<include file="offer.xml" name="Offer"/>)");
    EXPECT_EQ(offer.Name(), "Offer");
    EXPECT_EQ(offer.Size(), (Vec2{500, 300}));
    // $price is replaced by 5 and $$ stands for one dollar sign.
    EXPECT_EQ(offer.Find("title").GetText(), "Only 5$");
    EXPECT_EQ(offer.Find("title").GetColor(), kRed.WithAlpha(0.5f));
    // The badge is left out because its parameter is empty, and the foot was removed by path.
    EXPECT_THAT(ChildNames(offer), ElementsAre("title", "body"));
    EXPECT_THAT(ChildNames(offer.Find("body")), ElementsAre("first", "a_1", "b_2", "rule"));
    EXPECT_FALSE(offer.Find("body").IsActive());
    EXPECT_EQ(Layouts::Make("SampleCard", offer).Name(), "SampleCard");
}

TEST(Layout, AMistakeIsReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<node colour="red"/>)", "colour means nothing on this <node>"},
        {R"(<node size="big"/>)", "width cannot be \"big\""},
        {R"(<node anchor="up"/>)", "anchor cannot be \"up\""},
        {R"(<image color="mauvish"/>)", "color cannot be"},
        {R"(<image sprite="No/such"/>)", "no sprite No/such"},
        {R"(<node style="nope"/>)", "no style nope"},
        {R"(<node name="$what"/>)", "no parameter $what"},
        {R"(<node icon.size="3"/>)", "no inner node for icon.size"},
        {"<Nope/>", "no template Nope"},
        {"<nope/>", "no element <nope>"},
        {R"(<include file="nope.xml"/>)", "no layout file nope.xml"},
        {"<node name=x/>", "Error parsing"},
    };
    const Node canvas = Stage::AddCanvas("Canvas");
    for (int i = 0; const auto& [mistake, message] : cases) {
        const std::string file = "bad" + std::to_string(i++) + ".xml";
        Assets::Override("layouts/" + file, std::string("<node>\n\n  ") + mistake + "\n</node>");
        Layouts::Load(file, canvas);
        EXPECT_THAT(TakeLoggedErrors(), HasSubstr(file + ":3: " + message));
    }
}

// Echo uses itself without a condition, so expanding it would never end unless the builder
// noticed.
TEST(Layout, ATemplateThatContainsItselfIsAnErrorAndNoHang) {
    BuildLayout(R"(<layout><template name="Echo"><node><Echo/></node></template><Echo/></layout>)");
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("contains itself"));
}

// Quotes keep the spaces and the semicolon in one argument, 1 becomes the second value of the
// enum, and .. is the button's parent, here the window.
TEST(Layout, ActionsTakeTypedArguments) {
    enum class Tab { First, Second };
    bool called = false;
    const Node window = BuildLayout(R"(<node>
        <button on-click="Open 'two words; more' 1 -2.5 ..; Hide .."/>
        <button on-click="Open too few; Nope"/>
    </node>)");
    // Registered after the layout was built: action names need not be known while it is read.
    Actions::Register("Open", [&](const std::string& title, Tab tab, float amount, Node owner) {
        called = title == "two words; more" && tab == Tab::Second && amount == -2.5f && owner == window;
    });
    EXPECT_THAT(Actions::Unknown(), ElementsAre("text:3: Nope"));
    window.Child(0).Press();
    // The first press has hidden the window, but this button still runs its actions. Open does not
    // fit its arguments, and Nope is tried all the same.
    window.Child(1).Press();
    EXPECT_TRUE(called);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(TakeLoggedErrors(), "text:3: the arguments do not fit the action Open\ntext:3: no action Nope\n");
}

// An element of the game's own acts on the node it is written in: tilt turns the scroll itself,
// and dot adds its child there too.
TEST(Layout, TheGameAddsItsOwnElementsAndAttributes) {
    Layouts::RegisterComponent("tilt",
                               [](const Node& node, Layouts::Attributes& a) { node.SetRotation(a.Number("by")); });
    Layouts::RegisterAttribute("dot", [](const Node& node, Layouts::Attributes& a) { node.AddChild(a.Text("dot")); });
    const Node list = BuildLayout(R"(<scroll dot="mail"><tilt by="5"/></scroll>)");
    EXPECT_EQ(list.Rotation(), 5);
    EXPECT_TRUE(list.Find("mail").IsVisible());
}

TEST(Layout, KeysAreTranslatedAgainUnlessCodeHasSetTheText) {
    const Node page = BuildLayout(R"(<node hidden="true"><button text="ok"/><text text="title"/></node>)");
    // Setting the text from code cuts it loose from its key, so the translator set afterwards
    // leaves it alone.
    page.Child(1).SetText("mine");
    Text::SetTranslator([](std::string_view key) { return "[" + std::string(key) + "]"; });
    EXPECT_EQ(page.Child(0).GetText(), "[ok]");
    EXPECT_EQ(page.Child(1).GetText(), "mine");
}

TEST(Layout, ATextShrinksAndIsListedOnlyIfItStillOverflows) {
    const Node page = BuildLayout(R"(<node>
        <text size="280,40" literal="Somewhat too long"/>
        <text size="280,40" literal="Somewhat too long" shrink="false"/>
    </node>)");
    // Both texts are the same; the first fits by shrinking and the second may not shrink.
    EXPECT_THAT(Stage::OverflowingTexts(), ElementsAre(page.Child(1)));
}

TEST(Layout, ATextShrinksNoSmallerThanCanBeReadAndASmallOneIsListed) {
    const Node page = BuildLayout(R"(<node>
        <text size="200,40" literal="Far, far too long for this box"/>
        <text size="400,40" font-size="24" literal="Small"/>
        <text size="400,40" font-size="24" min-font-size="12" literal="Small, and shrunk"/>
        <node scale="0.5"><text size="400,60" font-size="20" literal="A miniature"/></node>
        <text size="400,60" font-size="30" literal="Big enough"/>
    </node>)");
    // The first text stops shrinking before it fits, so it counts as overflowing but not as
    // smaller than 28. The miniature is not listed either, though its size is 20 inside a node
    // scaled by half.
    EXPECT_THAT(Stage::OverflowingTexts(), ElementsAre(page.Child(0)));
    EXPECT_THAT(Stage::TextsSmallerThan(28), ElementsAre(page.Child(1), page.Child(2)));
}

TEST(Layout, ATextThatTheScreensEdgeCutsIsListedButNotOneThatAMaskCutsOrThatSlides) {
    const Node page = BuildLayout(R"(<node>
        <text anchor="left" size="400,60" x="-200" align="left" literal="Half beyond the edge"/>
        <text anchor="left" size="600,60" x="-300" align="right" literal="Short"/>
        <text anchor="right" size="400,60" x="500" literal="Wholly beyond"/>
        <mask size="300,100"><text size="900,60" align="left" literal="Cut by its mask in the middle"/></mask>
        <text anchor="bottom" size="400,60" y="-30" literal="Below"/>
        <text anchor="top-left" size="400,60" at="50,-100" align="left" literal="Near the edge"/>
    </node>)");
    const Rect screen{{}, Stage::PixelSize()};
    // What counts is where the letters fall, not the box: Short is aligned to the right end of a
    // box that begins off screen, so it is whole. The text wholly beyond the edge is not listed,
    // as nothing of it is cut.
    EXPECT_THAT(Stage::TextsCutBy(screen), ElementsAre(page.Child(0), page.Child(4)));
    // Narrower than the window, as between the side bars of a wide one.
    const Rect between{{screen.min.x + 100, screen.min.y}, screen.max};
    // The text that starts at 50 now crosses the left edge at 100.
    EXPECT_THAT(Stage::TextsCutBy(between), ElementsAre(page.Child(0), page.Child(4), page.Child(5)));

    // Starting the tween is enough to take the text off the list; no frame has to pass.
    page.Child(0).TweenAnchorX(0, 1);
    EXPECT_THAT(Stage::TextsCutBy(screen), ElementsAre(page.Child(4)));
}

}  // namespace
