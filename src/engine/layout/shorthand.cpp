/*
 * Expands an element's short forms into plain attributes and children. MakeElement adds the
 * standard parts first and then lays the tag's style over them through Override, which needs those
 * parts in place to hand attributes on to them. Override sets everything on the element itself,
 * then moves what belongs further in, and HandDown calls it again for the child, so a change can
 * travel down several levels.
 */
#include "engine/layout/shorthand.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace Layouts {

namespace {

// What a <scroll> hands on to its content.
constexpr std::array<std::string_view, 8> kGroupAttributes = {"layout", "padding", "spacing", "align",
                                                              "cell",   "columns", "rows",    "narrow"};

// A single number serves for both halves: size="5" sets width and height to 5, as front and back
// are then the same item. A wrong count sets nothing.
void SetPair(Element& element, const Attribute& pair, const char* first, const char* second) {
    const std::vector<std::string_view> parts = ListItems(pair.value, ',');
    if (parts.empty() || parts.size() > 2) {
        LayoutError(pair.where, pair.name + " takes one or two numbers");
        return;
    }
    element.Set({first, std::string(parts.front()), pair.where, pair.source});
    element.Set({second, std::string(parts.back()), pair.where, pair.source});
}

// Pairs are kept as their halves, so that either form overrides the other.
void SetOwn(Element& element, const Attribute& attribute) {
    if (attribute.name == "size") return SetPair(element, attribute, "width", "height");
    if (attribute.name == "at") return SetPair(element, attribute, "x", "y");
    // A text is either a key or a literal, so the later one removes the other.
    if (attribute.name == "text") element.Take("literal");
    if (attribute.name == "literal") element.Take("text");
    element.Set(attribute);
}

Element MakePart(std::string_view tag, std::string_view name, const Element& whole, std::vector<Element> children,
                 const Library& library) {
    Element part = MakeElement(tag, whole.where, std::move(children), library);
    part.Set({"name", std::string(name), whole.where});
    return part;
}

// The text child that an element gets by itself, in the style of that name if there is one.
void EnsureText(Element& element, std::string_view name, std::string_view style, const Library& library) {
    // A child already there by that name is kept, and the style is not laid on it.
    if (element.FindChild(name)) return;
    Element text = MakePart("text", name, element, {}, library);
    Override(text, library.TagStyle(style), library);
    element.children.push_back(std::move(text));
}

void WrapInViewport(Element& scroll, const Library& library) {
    // Nodes go to the front in their old order, and `components` marks where the rest begins. Only
    // the nodes move into Content; component elements stay on the scroll itself.
    const auto components = std::stable_partition(scroll.children.begin(), scroll.children.end(),
                                                  [](const Element& child) { return child.IsNode(); });
    std::vector<Element> nodes(std::make_move_iterator(scroll.children.begin()), std::make_move_iterator(components));
    scroll.children.erase(scroll.children.begin(), components);

    std::vector<Element> content;
    content.push_back(MakePart("node", "Content", scroll, std::move(nodes), library));
    scroll.children.push_back(MakePart("mask", "Viewport", scroll, std::move(content), library));
}

void Redirect(Element& element, std::string_view name, std::string new_name) {
    if (std::optional<Attribute> attribute = element.Take(name)) {
        attribute->name = std::move(new_name);
        element.Set(std::move(*attribute));
    }
}

// "title.color" goes to the child "title". One whose child is not there stays, for a use of the template may add it.
void HandDown(Element& element, const Library& library) {
    std::erase_if(element.attributes, [&](const Attribute& attribute) {
        // Only the first dot splits: "a.b.color" reaches a as "b.color", and the Override there
        // passes it on.
        const size_t dot = attribute.name.find('.');
        Element* child = dot == std::string::npos ? nullptr : element.FindChild(attribute.name.substr(0, dot));
        if (!child) return false;
        const Attribute inner{attribute.name.substr(dot + 1), attribute.value, attribute.where, attribute.source};
        const Attribute* present = child->Find(inner.name);
        // The higher source wins, and the attribute coming down wins a tie. Either way it is
        // removed here, even if the child keeps its own.
        if (!present || present->source <= inner.source) Override(*child, {inner}, library);
        return true;
    });
}

}  // namespace

Element MakeElement(std::string_view tag, std::string_view where, std::vector<Element> children,
                    const Library& library) {
    Element element{std::string(tag), std::string(where), {}, std::move(children)};
    if (tag == "scroll" && !element.FindChild("Viewport")) WrapInViewport(element, library);
    if (tag == "input") {
        EnsureText(element, "Placeholder", "placeholder", library);
        EnsureText(element, "Text", "typed", library);
    }
    Override(element, library.TagStyle(tag), library);
    return element;
}

void Override(Element& element, const std::vector<Attribute>& attributes, const Library& library) {
    // A component element has no short forms, so its names and values are kept as they are.
    if (!element.IsNode()) {
        for (const Attribute& attribute : attributes) element.Set(attribute);
        return;
    }
    for (const Attribute& attribute : attributes) SetOwn(element, attribute);

    // On a button, text="Go" turns into "Text.text" here, and HandDown then gives it to the child.
    if (element.tag != "text" && (element.Find("text") || element.Find("literal"))) {
        EnsureText(element, "Text", "label", library);
        Redirect(element, "text", "Text.text");
        Redirect(element, "literal", "Text.literal");
    }
    if (element.tag == "input") Redirect(element, "placeholder", "Placeholder.text");
    if (Element& content = ChildHolder(element); &content != &element) {
        for (const std::string_view name : kGroupAttributes)
            if (std::optional<Attribute> attribute = element.Take(name)) content.Set(std::move(*attribute));
    }
    // This comes last, because the steps above make dotted names for it.
    HandDown(element, library);
}

Element& ChildHolder(Element& element) {
    Element* viewport = element.tag == "scroll" ? element.FindChild("Viewport") : nullptr;
    // The first child of the viewport counts as the content, whatever its name; with an empty
    // viewport the element itself is the holder.
    return viewport && !viewport->children.empty() ? viewport->children.front() : element;
}

}  // namespace Layouts
