/*
 * Gives a node the widgets that its element's tag and attributes call for. ReadWidgets adds a text
 * or an image, but not both, then a group, a scroll view and a control where they apply, so one
 * node can carry several. Attributes count as well as tags: a sprite can bring an image and
 * on-click a button. Parents must be read before their children, because a text looks for an input
 * field on its parent.
 */
#include "engine/layout/read_widgets.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace Layouts {
namespace {

// Unless told otherwise, a text too large for its box shrinks to this share of its size, but not below the size that
// is still read with ease on a phone.
constexpr float kSmallestTextShare = 0.5f;
constexpr float kSmallestShrunkText = 28;

void ReadImage(Image& image, Attributes& attributes) {
    using Side = Image::Side;
    image.SetSprite(attributes.Picture("sprite"));
    image.SetColor(attributes.Tint("color", kWhite));
    image.SetSlice(attributes.Edges("slice"), attributes.Number("slice-scale", 1));
    image.SetKeepsAspect(attributes.Flag("keep-aspect"));
    if (attributes.Has("cover")) image.SetCovers(attributes.Point("cover", {0.5f, 0.5f}));
    image.SetAdditive(attributes.Flag("additive"));
    image.SetFill(attributes.Number("fill", 1));
    image.SetFillFrom(attributes.Choice<Side>(
        "fill-from", {{"left", Side::Left}, {"right", Side::Right}, {"bottom", Side::Bottom}, {"top", Side::Top}},
        Side::Left));
}

void ReadText(const Node& node, Attributes& attributes) {
    // What a player types is never markup.
    const bool typed = node.Name() == "Text" && node.Parent().TryGet<InputField>();
    const Vec2 align = attributes.Point("align", {0.5f, 0.5f});
    TextStyle style;
    style.size = attributes.Number("font-size", style.size);
    // A size of 40 gives max(20, 28) = 28 and one of 80 gives max(40, 28) = 40. A size of 20 gives
    // 20, so a text that small does not shrink unless told to.
    style.min_size = attributes.Number(
        "min-font-size", std::max(style.size * kSmallestTextShare, std::min(style.size, kSmallestShrunkText)));
    // Zero overrules even a min-font-size that is given.
    if (!attributes.Flag("shrink", true)) style.min_size = 0;
    // Only exactly 0 or 1 picks an edge; a value between them, such as 0.3, is centred.
    style.horizontal = align.x == 0   ? HorizontalAlign::Left
                       : align.x == 1 ? HorizontalAlign::Right
                                      : HorizontalAlign::Center;
    style.vertical = align.y == 0 ? VerticalAlign::Bottom : align.y == 1 ? VerticalAlign::Top : VerticalAlign::Middle;
    style.wrap = attributes.Flag("wrap", !typed);
    style.rich = attributes.Flag("rich", !typed);
    style.outline = attributes.Number("outline");
    style.outline_color = attributes.Tint("outline-color", style.outline_color);
    style.line_spacing = attributes.Number("line-spacing", style.line_spacing);
    style.extra_letter_gap = attributes.Number("letter-gap");
    style.extra_line_gap = attributes.Number("line-gap");

    Text& text = node.Add<Text>();
    text.SetStyle(style);
    text.SetColor(attributes.Tint("color", kWhite));
    // The key wins where both are present, though Override keeps just the one set last.
    if (attributes.Has("text"))
        text.SetKey(attributes.Text("text"));
    else
        text.SetValue(attributes.Text("literal"));
}

void ReadGroup(const Node& node, Attributes& attributes) {
    using Kind = LayoutGroup::Kind;
    const std::string& tag = attributes.Tag();
    // The tag is only the default, and the layout attribute wins over it. An element with another
    // tag gets here through that attribute.
    const Kind by_tag = tag == "row" ? Kind::Row : tag == "grid" ? Kind::Grid : Kind::Column;
    LayoutGroup::Settings group;
    group.kind =
        attributes.Choice<Kind>("layout", {{"row", Kind::Row}, {"column", Kind::Column}, {"grid", Kind::Grid}}, by_tag);
    group.padding = attributes.Edges("padding");
    group.spacing = attributes.Pair("spacing");
    // The kind must be known first: a row starts at the left, halfway up, the others at the top,
    // centred.
    group.align = attributes.Point("align", group.kind == Kind::Row ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
    if (group.kind == Kind::Grid) {
        group.cell = attributes.Pair("cell", group.cell);
        group.columns = attributes.Whole("columns");
        group.rows = attributes.Whole("rows");
        group.narrow = attributes.Flag("narrow");
    }
    node.Add<LayoutGroup>(group);
}

void ReadScrollView(ScrollView& view, Attributes& attributes) {
    enum class Way { Vertical, Horizontal, Both };
    const Way way = attributes.Choice<Way>(
        "direction", {{"vertical", Way::Vertical}, {"horizontal", Way::Horizontal}, {"both", Way::Both}},
        Way::Vertical);
    // The first argument is for horizontal: "vertical" gives false and true. ReadPlace asks for
    // these axes when it picks the default anchor of the content, so they must be set before the
    // content is placed.
    view.SetAxes(way != Way::Vertical, way != Way::Horizontal);
    view.SetInertia(attributes.Flag("inertia", true));
    view.on_scroll.Bind(attributes.Calls("on-scroll"));
}

void ReadToggle(Toggle& toggle, Attributes& attributes) {
    // The calls are bound after the state is set, so that the starting state cannot run them. The
    // slider and the input field below keep the same order.
    toggle.SetOn(attributes.Flag("on"), false);
    toggle.on_change.Bind(attributes.Calls("on-change"));
}

void ReadSlider(Slider& slider, Attributes& attributes) {
    slider.SetWholeNumbers(attributes.Flag("whole"));
    slider.SetRange(attributes.Number("min"), attributes.Number("max", 1));
    slider.SetValue(attributes.Number("value"), false);
    slider.on_change.Bind(attributes.Calls("on-change"));
}

void ReadInputField(InputField& field, Attributes& attributes) {
    using Kind = InputField::Kind;
    field.SetKind(attributes.Choice<Kind>(
        "kind", {{"any", Kind::Any}, {"digits", Kind::Digits}, {"password", Kind::Password}}, Kind::Any));
    if (attributes.Has("max-length")) field.SetMaxLength(attributes.Whole("max-length"));
    field.SetValue(attributes.Text("value"), false);
    field.on_change.Bind(attributes.Calls("on-change"));
    field.on_submit.Bind(attributes.Calls("on-submit"));
}

void ReadControl(const Node& node, Attributes& attributes) {
    const std::string& tag = attributes.Tag();
    // The tag comes first, so on-click adds a button only to an element that is no toggle, slider
    // or input.
    if (tag == "toggle")
        ReadToggle(node.Add<Toggle>(), attributes);
    else if (tag == "slider")
        ReadSlider(node.Add<Slider>(), attributes);
    else if (tag == "input")
        ReadInputField(node.Add<InputField>(), attributes);
    else if (tag == "button" || attributes.Has("on-click"))
        node.Add<Button>().on_click.Bind(attributes.Calls("on-click"));

    if (Control* control = node.TryGet<Control>()) {
        control->SetShowsPress(attributes.Flag("shows-press", true));
        control->SetDims(attributes.Flag("dims"));
        control->SetInteractable(attributes.Flag("interactable", true));
    }
}

}  // namespace

void ReadWidgets(const Node& node, Attributes& attributes) {
    const std::string& tag = attributes.Tag();
    // On a text, color is the colour of the letters, which ReadText sets; on anything else it
    // brings an image.
    if (tag == "text")
        ReadText(node, attributes);
    else if (tag == "image" || attributes.Has("sprite") || attributes.Has("color"))
        ReadImage(node.Add<Image>(), attributes);

    // Override hands the layout of a scroll on to its content, so the group lands there and not
    // beside the scroll view.
    if (tag == "row" || tag == "column" || tag == "grid" || attributes.Has("layout")) ReadGroup(node, attributes);
    if (tag == "scroll") ReadScrollView(node.Add<ScrollView>(), attributes);
    ReadControl(node, attributes);
}

}  // namespace Layouts
