/*
 * Connects names in the layout format with the widget classes. The adders attach a component to a
 * node and, where a layout can set something, take it from the attributes. Register hands them to
 * Layouts, and RegisterActions does the same for functions that a layout calls by name, so
 * Register must run before a layout uses these names.
 */
#include "shell/widgets/widgets.h"

#include <string>

#include "engine/base/strings.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "shell/widgets/counting_num.h"
#include "shell/widgets/frames.h"
#include "shell/widgets/motion.h"
#include "shell/widgets/presses.h"
#include "shell/widgets/red_dot.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/widgets/swipes.h"

namespace {

using Layouts::Attributes;

template <class Widget>
void AddPlain(const Node& node, Attributes&) {
    node.Add<Widget>();
}

template <class Player>
void AddFrames(const Node& node, Attributes& attributes) {
    // Sprites and gap are set before Add, so the component starts out complete.
    Player player;
    player.sprites = attributes.Frames("frames");
    // Passing the present value as the fallback keeps the class's default when the attribute is
    // absent.
    player.Gap = attributes.Number("gap", player.Gap);
    // A node with no picture starts on the first frame; one with its own keeps it.
    if (!player.sprites.empty() && node.SpritePath().empty()) node.SetSprite(player.sprites.front());
    node.Add<Player>(player);
}

void AddFloating(const Node& node, Attributes& attributes) {
    auto& floating = node.Add<Floating>();
    floating.StartPos = attributes.Pair("from");
    floating.EndPos = attributes.Pair("to");
    floating.duration = attributes.Number("seconds", floating.duration);
    floating.delay = attributes.Number("delay");
}

void AddBounce(const Node& node, Attributes& attributes) { node.Add<Bounce>().Pos = attributes.Pair("to"); }

void AddRotate(const Node& node, Attributes& attributes) {
    auto& rotate = node.Add<Rotate>();
    rotate.seconds_per_turn = attributes.Number("seconds", rotate.seconds_per_turn);
}

void AddSlideView(const Node& node, Attributes& attributes) {
    auto& view = node.Add<SlideView>();
    // The order of the paths is the order of the pages; "a, b" gives "a" and "b" without the
    // space.
    for (const std::string& path : SplitNonEmpty(attributes.Text("panels"), ",")) view.panels.emplace_back(Trim(path));
    view.dot = attributes.Text("dot");
}

void AddSliderControl(const Node& node, Attributes& attributes) {
    auto& control = node.Add<SliderControl>();
    control.numPage = attributes.Whole("pages", control.numPage);
    control.pageDot = attributes.Text("dot");
}

void AddRecycledList(const Node& node, Attributes& attributes) {
    // The attribute may stand on the scroll view or on its content. The component goes on the
    // content in both cases, because View() climbs two parents from there.
    const auto* view = node.TryGet<ScrollView>();
    if (attributes.Has("columns") && attributes.Has("rows")) attributes.Fail("a list has columns or rows, not both");
    // Rows are the fallback of columns: rows="2" alone gives 2 across. The shape goes to the
    // constructor because OnCreate checks whether one was given before it takes over a layout
    // group's.
    const SelfAdapContent::Shape shape{.padding = attributes.Edges("padding"),
                                       .spacing = attributes.Pair("spacing"),
                                       .cell = attributes.Pair("cell"),
                                       .across = attributes.Whole("columns", attributes.Whole("rows"))};
    (view ? view->Content() : node).Add<SelfAdapContent>(shape);
}

void AddRedDot(const Node& node, Attributes& attributes) {
    RedDot::Attach(node, attributes.Text("red-dot"));
    // Attach has made the badge if the node had none, so Find comes after it. Without "red-dot-at"
    // the badge stays where it is.
    const Node badge = node.Find("RedDot");
    badge.SetAnchoredPosition(attributes.Pair("red-dot-at", badge.AnchoredPosition()));
}

void RegisterActions() {
    Actions::Register("EraseRedDot", [](Node carrier) { carrier.Get<RedDot>().EraseRedDot(); });
    Actions::Register("BuffCall", EventAnimation::BuffCall);
    Actions::Register("EventCall", EventAnimation::EventCall);
    Actions::Register("TurnToPage", [](Node view, int page) { view.Get<SliderControl>().OnButtonClick(page); });
    Actions::Register("OnPadMove", [](Node pad, Node view) {
        pad.Get<RotatePad>().OnPadMove(view.Get<ScrollView>().HorizontalPosition());
    });
}

}  // namespace

void Widgets::Register() {
    Layouts::RegisterComponent("rests-when-covered",
                               [](const Node& node, Layouts::Attributes&) { node.Add<RestsWhenCovered>(); });
    Layouts::RegisterComponent("recycled", AddRecycledList);
    Layouts::RegisterComponent("sprite-looper", AddFrames<SpriteLooper>);
    Layouts::RegisterComponent("sprite-player", AddFrames<SpritePlayer>);
    Layouts::RegisterComponent("floating", AddFloating);
    Layouts::RegisterComponent("bounce", AddBounce);
    Layouts::RegisterComponent("rotate", AddRotate);
    Layouts::RegisterComponent("rotate-pad", AddPlain<RotatePad>);
    Layouts::RegisterComponent("collider-btn", AddPlain<ColliderBtn>);
    Layouts::RegisterComponent("long-hold", AddPlain<LongHoldBtn>);
    Layouts::RegisterComponent("slide-btn", AddPlain<SlideBtn>);
    Layouts::RegisterComponent("slide-view", AddSlideView);
    Layouts::RegisterComponent("slider-control", AddSliderControl);
    Layouts::RegisterComponent("counting-num", AddPlain<CountingNum>);
    // The id is this attribute's own value, which AddRedDot reads under the same name.
    Layouts::RegisterAttribute("red-dot", AddRedDot);
    RegisterActions();
}
