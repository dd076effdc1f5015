/*
 * Parses layout XML into a tree of Element values and supplies the lookups and edits used on that
 * tree. ParseLayout lets pugixml parse the text, then ReadChildren copies tags and attributes out
 * recursively, so the result does not depend on the pugixml document. A Locator built from the
 * same text turns pugixml's offsets into the "file:line" that elements and attributes carry for
 * later messages.
 */
#include "engine/layout/element.h"

#include <algorithm>
#include <array>

#include <pugixml.hpp>

#include "engine/base/log.h"

namespace Layouts {

namespace {

constexpr std::array<std::string_view, 13> kNodeTags = {"node",   "image", "text",   "button", "row",
                                                        "column", "grid",  "scroll", "mask",   "toggle",
                                                        "slider", "input", "canvas"};

// Turns offsets in a file into "file:line".
class Locator {
public:
    Locator(std::string_view text, std::string_view file) : file_(file) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
            line_ends_.push_back(static_cast<ptrdiff_t>(at));
    }

    std::string At(ptrdiff_t offset) const {
        return file_ + ':' + std::to_string(std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin() + 1);
    }

private:
    std::string file_;
    std::vector<ptrdiff_t> line_ends_;
};

std::vector<Element> ReadChildren(const pugi::xml_node& parent, const Locator& locator) {
    std::vector<Element> elements;
    for (const pugi::xml_node& node : parent.children()) {
        const std::string where = locator.At(node.offset_debug());
        if (node.type() != pugi::node_element) {
            LayoutError(where, "stray text between elements");
            continue;
        }
        Element element{node.name(), where, {}, ReadChildren(node, locator)};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // Logged but not fatal: Set then replaces the earlier value, so the last one written
            // holds.
            if (element.Find(attribute.name())) LayoutError(where, std::string(attribute.name()) + " is given twice");
            element.Set({attribute.name(), attribute.value(), where});
        }
        elements.push_back(std::move(element));
    }
    return elements;
}

}  // namespace

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->value) : std::string_view();
}

// Takes out the first entry of that name before adding the new one at the end, so the position in
// the list can change.
void Element::Set(Attribute attribute) {
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::optional<Attribute> Element::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

Element* Element::FindChild(std::string_view name) {
    // Looks at direct children only, and the first match wins. A child without a name compares as
    // "".
    const auto found = std::ranges::find(children, name, [](const Element& child) { return child.Value("name"); });
    return found == children.end() ? nullptr : &*found;
}

bool Element::IsNode() const { return std::ranges::find(kNodeTags, tag) != kNodeTags.end(); }

std::vector<Element> ParseLayout(std::string_view xml, std::string_view file) {
    const Locator locator(xml, file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        LayoutError(locator.At(result.offset), result.description());
        return {};
    }
    // Without a wrapper the document itself is the parent, so a file may have several top
    // elements.
    const pugi::xml_node wrapper = document.child("layout");
    return ReadChildren(wrapper ? wrapper : document.root(), locator);
}

void LayoutError(std::string_view where, std::string_view message) { Log::Error("{}: {}", where, message); }

// With ',' the text " a, ,b" gives "a" and "b". The pieces are views into `text`, which must
// outlive them. Only spaces are trimmed, not tabs or line breaks.
std::vector<std::string_view> ListItems(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the step is limited to what is left.
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        const size_t first = item.find_first_not_of(' ');
        if (first != item.npos) items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
    }
    return items;
}

}  // namespace Layouts
