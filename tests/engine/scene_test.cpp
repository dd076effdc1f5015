/*
 * Tests the node tree as a game uses it: finding, placing, cloning and destroying nodes, component
 * hooks, drawing, animation and the change of screens. A test builds a small layout, changes it
 * through node handles and then runs frames or passes time, because hooks, sequences and the
 * freeing of nodes depend on the frame loop. Results are read from the nodes, from the draw list
 * or from a string that hooks and sequences write to. Handles may outlive their nodes, and several
 * tests look at such a handle on purpose.
 */
#include "support/scene.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/state.h"
#include "engine/gfx/sprite_data.h"
#include "engine/layout/layouts.h"
#include "engine/loop/main_loop.h"
#include "engine/scene/canvas.h"
#include "engine/scene/screens.h"
#include "engine/scene/stage.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/image.h"
#include "support/sandbox.h"

namespace {

// Writes down each hook as it is called, so that a test can compare the whole order at once. The
// string is not owned and has to outlive the component, since OnDestroy still writes to it; the
// tests destroy the node and run on before theirs goes out of scope.
class Diary : public ComponentOf<Diary> {
public:
    explicit Diary(std::string* pages) : pages_(pages) {}

    void OnCreate() override { *pages_ += "create "; }
    void OnEnable() override { *pages_ += "enable "; }
    void OnStart() override { *pages_ += "start "; }
    void OnFrame(float) override { *pages_ += "frame "; }
    void OnDisable() override { *pages_ += "disable "; }
    void OnDestroy() override { *pages_ += "destroy "; }

private:
    std::string* pages_;
};

// Never ends by itself, so the count shows how long its owner let it run.
Sequence Count(int* count) {
    while (true) {
        co_await Seconds(0.1);
        ++*count;
    }
}

TEST(Scene, PathsFindHiddenNodesAndAMissingOneIsOneError) {
    const Node page =
        BuildLayout(R"(<node name="Page" hidden="true"><node name="背包 1"><node name="0"/></node></node>)");
    const Node leaf = page.Find("背包 1/0");
    EXPECT_EQ(leaf.Path(), "Page/背包 1/0");
    EXPECT_EQ(leaf.Find("../.."), page);
    EXPECT_TRUE(leaf.IsActive());
    EXPECT_FALSE(leaf.IsVisible());
    EXPECT_FALSE(page.TryFind("nothing"));

    // A handle to a missing node takes the whole chain of calls without effect, and the searches
    // and setters after the first failure log nothing more.
    page.Find("nothing").Find("deeper").SetText("x").SetColor(kRed).OnClick([] {}).TweenScale(2, 1).Delay(1);
    EXPECT_EQ(TakeLoggedErrors(), "no node \"nothing\" under Canvas/Page\n");
}

TEST(Scene, ATagFindsOnlyShownNodesUnlessAskedForHiddenOnes) {
    const Node page =
        BuildLayout(R"(<node hidden="true"><text tag="CoinNum"/><node><text tag="CoinNum"/></node></node>)");
    EXPECT_TRUE(Stage::FindTagged("CoinNum").empty());
    EXPECT_EQ(Stage::FindTagged("CoinNum", true).size(), 2u);
    // The second text goes away with its parent, which is hidden here, not the text itself.
    page.Show().Child(1).Hide();
    EXPECT_EQ(Stage::FindTagged("CoinNum"), std::vector{page.Child(0)});
}

TEST(Scene, PlacesByAnchorsPivotOffsetsAndTurnedParents) {
    const Node parent = BuildLayout(R"(<node size="400,200"><node/></node>)");
    // The anchors span the parent, so the offsets are insets: 400 - 10 - 30 = 360 and 200 - 20 -
    // 40 = 140. With the pivot in the middle the anchored position is the mean of both offsets,
    // (10 - 30) / 2 = -10.
    const Node node = parent.Child(0).SetAnchors({0, 0}, {1, 1}).SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(node.Size(), (Vec2{360, 140}));
    EXPECT_EQ(node.SizeDelta(), (Vec2{-40, -60}));
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{-10, -10}));
    // A new pivot keeps the anchored position and moves the box. The reference point is now the
    // parent's top left, (-200, 100) from its centre, and adding (-10, -10) gives (-210, 90).
    node.SetPivot({0, 1});
    EXPECT_EQ(node.LocalPosition(), (Vec2{-210, 90}));

    parent.SetRotation(90).SetScale({2, -1});
    node.SetWorldPosition({1, 2});
    EXPECT_NEAR(node.WorldPosition().x, 1, 1e-4);
    EXPECT_NEAR(node.WorldPosition().y, 2, 1e-4);
    // Turned a quarter, the parent's x runs up the world, doubled, and its mirrored y runs right.
    EXPECT_NEAR(node.LocalPosition().x, 100, 1e-3);
    // A world unit is 100 layout units: 100 along the doubled x is 2 up, and 100 along y is 1 to
    // the right.
    EXPECT_NEAR(node.LocalPosition().y, 100, 1e-3);
}

TEST(Scene, ADestroyedNodeLeavesAtOnceAndIsFreedAtTheFramesEnd) {
    const Node list = BuildLayout(R"(<node><repeat count="3"><node name="row$i"/></repeat></node>)");
    const Node second = list.Child(1);
    // Destroys the children from index 1 on. The clone becomes child 1 at once, as the destroyed
    // rows no longer count.
    list.DestroyChildren(1).Child(0).Clone().SetName("new");
    EXPECT_EQ(list.Child(1).Name(), "new");
    EXPECT_FALSE(second);
    // The handle already tests false, but the node keeps its name until the frame ends.
    EXPECT_EQ(second.Name(), "row1");
    RunFrames();
    EXPECT_EQ(second.Name(), "");
}

TEST(Scene, ANodeCanBeCopiedIntoItself) {
    const Node outer = BuildLayout(R"(<node><node name="inner"/></node>)");
    // The copy holds only itself and its inner node: it must not copy the clone that is being
    // added inside the original.
    EXPECT_EQ(outer.Clone(outer.Find("inner")).Subtree().size(), 2u);
}

TEST(Scene, ReparentingKeepsTheWorldPositionAcrossCanvases) {
    // Half the usual window, to show that world positions do not depend on its size.
    Stage::Resize({540, 960});
    const Node node =
        BuildLayout(R"(<node size="400" at="100,200" scale="2" rotation="90"><node size="10" at="50,0"/></node>)")
            .Child(0);
    const Node other =
        Layouts::FromText(R"(<node anchor="top-left" size="300" scale="-1,1"/>)", Stage::AddCanvas("Other"));
    // The child starts 50 along an axis that is doubled and turned upwards, so it lies at (100,
    // 200 + 100), which is (1, 3) in the world. Setting the parent it already has must not move
    // it, nor may a mirrored one on another canvas.
    for (const Node& parent : {node.Parent(), other}) {
        node.SetParent(parent);
        EXPECT_NEAR(node.WorldPosition().x, 1, 1e-4);
        EXPECT_NEAR(node.WorldPosition().y, 3, 1e-4);
    }
}

TEST(Scene, ACanvasMatchesWidthOrHeight) {
    const Node frame = BuildLayout("<node/>");
    Stage::Resize({1536, 2048});
    // Matching the height scales by 2048 / 1920, so the canvas is 1536 / 1.0667 = 1440 wide and
    // still 1920 high. Matching the width scales by 1536 / 1080 and makes the height 1440.
    frame.Root().Get<Canvas>().SetMatch(Canvas::Match::Height);
    frame.SetOffsets({155, 0}, {-155, -80});
    EXPECT_NEAR(frame.Size().x, 1440 - 310, 0.01);
    EXPECT_NEAR(frame.Size().y, 1840, 0.01);
    frame.Root().Get<Canvas>().SetMatch(Canvas::Match::Width);
    EXPECT_NEAR(frame.Size().y, 1440 - 80, 0.01);
}

TEST(Scene, HooksFollowVisibility) {
    std::string pages;
    const Node parent = BuildLayout(R"(<node hidden="true"><node/></node>)");
    parent.Child(0).Add<Diary>(&pages);
    RunFrames();
    parent.Show();
    RunFrames();
    parent.Hide();
    RunFrames();
    parent.Show();
    RunFrames();
    parent.Destroy();
    RunFrames();
    // Showing the node again brings enable without a second create or start, and destroying a
    // visible node disables it first.
    EXPECT_EQ(pages, "create enable start frame disable enable frame disable destroy ");
}

TEST(Scene, AComponentsSequenceEndsWhenHiddenAndANodesWhenDestroyed) {
    std::string pages;
    int by_component = 0;
    int by_node = 0;
    const Node node = BuildLayout("<node/>");
    node.Add<Diary>(&pages).Run(Count(&by_component));
    node.Run(Count(&by_node));
    PassTime(0.15);
    // Hidden and shown within the same frame, which is enough to end the component's sequence for
    // good. The node's own sequence goes on to its second count at 0.2 seconds.
    node.Hide().Show();
    PassTime(0.1);
    node.Destroy();
    PassTime(1);
    EXPECT_EQ(by_component, 1);
    EXPECT_EQ(by_node, 2);
}

// Ends its own owner while it is running. It still gets to b, because a sequence can be halted
// only where it waits; c would mean that it was resumed.
Sequence EndOwnerAndGoOn(Node node, std::string* trace, bool destroy) {
    *trace += 'a';
    // Both branches have to be void, hence the cast.
    destroy ? node.Destroy() : static_cast<void>(node.StopSequences());
    *trace += 'b';
    co_await Seconds(0.1);
    *trace += 'c';
}

TEST(Scene, ASequenceMayStopOrDestroyItsOwnerFromInside) {
    for (const bool destroy : {false, true}) {
        std::string trace;
        int others = 0;
        const Node node = BuildLayout("<node/>");
        node.Run(Count(&others));
        node.Run(EndOwnerAndGoOn(node, &trace, destroy));
        PassTime(1);
        EXPECT_EQ(trace, "ab") << destroy;
        EXPECT_EQ(others, 0) << destroy;
    }
}

// Six images give three draws: one lies outside the mask, one has no size and one is hidden.
// Opacity of the mask ends up in the alpha of its children.
TEST(Scene, DrawsInSiblingOrderUnlessSortedAndClipsToMasks) {
    BuildLayout(R"(<mask size="200" opacity="0.5">
        <image color="#F00" order="1"/> <image color="#0F0"/> <image color="#00F"/>
        <image size="50" at="300,0"/> <image scale="0"/> <image hidden="true"/>
    </mask>)");
    const DrawList list = DrawFrame();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(list[0].clip, (Rect{{440, 860}, {640, 1060}}));
    // The image with an order is drawn last although it is written first, and its clip is the full
    // width: sorting takes it out of the mask.
    EXPECT_EQ(list[2].color.r, 1);
    EXPECT_EQ(list[2].clip.Width(), 1080);
}

TEST(Scene, ACoveringImageKeepsItsShapeAndShowsOnlyWhatFallsInItsBox) {
    struct Case {
        const char* layout;
        Rect rect;
        Rect shown;
    };
    // The square sprite grows until it covers the box. In 100 by 200 it becomes 200 wide and its
    // middle half shows; in 400 by 100 it becomes 400 high, and top-right keeps the top quarter,
    // 0.75 to 1.
    const Case cases[] = {
        {R"(<image size="100,200" cover="bottom"/>)", {{-100, -100}, {100, 100}}, {{0.25f, 0}, {0.75f, 1}}},
        {R"(<image size="400,100" cover="top-right"/>)", {{-200, -350}, {200, 50}}, {{0, 0.75f}, {1, 1}}},
    };
    const Sprite square(std::make_shared<SpriteData>("square", Files::SaveDirectory() / "square.png", Vec2{16, 16}));
    for (const Case& c : cases) {
        BuildLayout(c.layout).Get<Image>().SetSprite(square);
        const DrawItem drawn = DrawFrame().back();
        EXPECT_EQ(drawn.rect, c.rect) << c.layout;
        EXPECT_EQ(std::get<ImageDraw>(drawn.content).shown, c.shown) << c.layout;
    }
}

TEST(Scene, AStillScreenAsksForNothing) {
    const Node page = BuildLayout(R"(<node>
        <scroll layout="column"><text name="line" literal="still" color="white"/></scroll> <image name="hidden" hidden="true"/>
    </node>)");
    // An endless tween on a hidden node must not keep the screen awake.
    page.Find("hidden").TweenRotation(360, 1).Loops(kForever);
    RunFrames(0.1);
    DrawFrame();

    // Each setter gets the value the node already has, so none may ask for a redraw.
    page.Find("scroll/Viewport/Content/line").SetText("still").SetColor(kWhite).SetScale(1).Show();
    RunFrames(0.1);
    EXPECT_FALSE(Stage::NeedsRedraw());
    EXPECT_FALSE(Stage::IsAnimating());
    page.Find("hidden").Show();
    EXPECT_TRUE(Stage::NeedsRedraw());
    EXPECT_TRUE(Stage::IsAnimating());
}

TEST(Scene, EndlessLoopsAloneAreDrawnAtAnUnhurriedPace) {
    const Node cat = BuildLayout(R"(<node size="100"><animator>
        <state name="breathe" seconds="3" loop="true" y="0,6,0"/><state name="pounce" seconds="0.5" next="breathe" x="0,40"/>
    </animator><node name="motes"><particles rate="4" life="1,2"/></node></node>)");
    // True when the loop may wait longer than one ordinary frame.
    const auto ambient = [] { return MainLoop::SecondsUntilNextFrame() > MainLoop::kFrameSeconds; };
    RunFrames(0.5);
    EXPECT_TRUE(Stage::IsAnimating());
    EXPECT_TRUE(ambient());
    // The pounce ends after 0.5 seconds, so it is drawn at full pace until the animator falls back
    // to the endless state.
    cat.Get<Animator>().Play("pounce");
    EXPECT_FALSE(ambient());
    RunFrames(0.6);
    EXPECT_TRUE(ambient());
    // A burst is finite, unlike the steady motes, and its particles live for a second, so they are
    // still there after 0.1.
    BuildLayout(R"(<node><particles burst="3" life="1,1"/></node>)");
    RunFrames(0.1);
    EXPECT_FALSE(ambient());
}

TEST(Scene, AHeldLoadWaitsAndThenReplacesAllButThePersistentCanvas) {
    struct Visits {
        int count = 0;
    };
    Assets::Override("layouts/a/screen.xml", R"(<canvas name="Main"><node name="A"/></canvas>)");
    Assets::Override("layouts/b/screen.xml", R"(<canvas name="Main"><node name="B"/></canvas>)");
    Assets::Override("layouts/c/screen.xml", R"(<canvas name="Overlay" order="1"/>)");
    const Node overlay = Screens::LoadPersistent("C");
    Screens::LoadNow("A");
    const Node old_page = Stage::Find("/Main/A");
    ScreenState<Visits>().count = 1;

    bool found_new_page = false;
    // The old page stays until AllowActivation, however far the load has come. The callback looks
    // for the new page to show that it runs after the exchange.
    Screens::LoadHeld("B", [&] { found_new_page = static_cast<bool>(Stage::Find("Main/B")); });
    EXPECT_EQ(Screens::Progress(), 0);
    RunFrames(0.1);
    EXPECT_EQ(Screens::Progress(), Screens::kReadyProgress);
    EXPECT_TRUE(old_page);

    Screens::AllowActivation();
    RunFrames();
    EXPECT_TRUE(found_new_page);
    EXPECT_FALSE(old_page);
    EXPECT_TRUE(overlay);
    // The state belongs to the screen, so the new one starts with a fresh value.
    EXPECT_EQ(ScreenState<Visits>().count, 0);
}

TEST(Scene, AnAnimatorPlaysATriggeredStateWithItsEventAndReturns) {
    const Node cat = BuildLayout(R"(<node size="100" at="10,20"><node name="puff" hidden="true"/><animator>
        <state name="normal" seconds="1" loop="true" y="0,10,0"/>
        <state name="angry" seconds="0.5" next="normal" x="0,40" rotation="0,30"><event at="0.2" do="Show puff"/></state>
    </animator></node>)");
    RunFrames(0.5);
    // Animated values are added to the place in the layout: 20 plus the peak of 10 halfway
    // through.
    EXPECT_NEAR(cat.AnchoredPosition().y, 30, 0.01);
    cat.Get<Animator>().SetTrigger("angry");
    RunFrames(0.25);
    // The angry state does not animate y, so y is back at its layout value.
    EXPECT_NEAR(cat.AnchoredPosition().y, 20, 0.01);
    EXPECT_TRUE(cat.Find("puff").IsActive());
    // 0.55 seconds after the trigger the state of 0.5 is over, and what it moved or turned is back
    // in place.
    RunFrames(0.3);
    EXPECT_TRUE(cat.Get<Animator>().IsPlaying("normal"));
    EXPECT_NEAR(cat.AnchoredPosition().x, 10, 0.01);
    EXPECT_EQ(cat.Rotation(), 0);
}

TEST(Scene, ABurstOfParticlesDiesOutAndRests) {
    BuildLayout(R"(<node><particles burst="12" life="0.3,0.5"/></node>)");
    // The shortest life is 0.3 seconds, so all twelve are still there; after 0.6 even the longest
    // is over.
    RunFrames(0.2);
    EXPECT_EQ(DrawFrame().size(), 12u);
    RunFrames(0.4);
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_FALSE(Stage::IsAnimating());
}

}  // namespace
