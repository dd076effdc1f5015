/*
 * Builds scene nodes from layout files, kit templates or text. The source is expanded into plain
 * elements, which for files and templates are cached in AppState, and BuildNode then walks them
 * recursively, handing attributes to reader functions. Registered readers live in AppState too, as
 * tables that BuildNode and BuildComponent consult while building. A reader therefore has to be
 * registered before the build that needs it, though expansion itself does not use the tables.
 */
#include "engine/layout/layouts.h"

#include <map>
#include <string>

#include "engine/base/state.h"
#include "engine/layout/attributes.h"
#include "engine/layout/expand.h"
#include "engine/layout/library.h"
#include "engine/layout/read_place.h"
#include "engine/layout/read_widgets.h"
#include "engine/scene/canvas.h"
#include "engine/scene/tree.h"

namespace Layouts {
namespace {

using Elements = std::vector<Element>;
using Readers = std::map<std::string, Reader, std::less<>>;

// Readers by tag and by attribute name. The two components here are present from the start;
// RegisterComponent can replace them.
struct Vocabulary {
    Readers components = {{"animator", ReadAnimator}, {"particles", ReadParticles}};
    Readers attributes;
};

// Each file and template is expanded once, however often it is built.
struct Expanded {
    std::map<std::string, Elements, std::less<>> files;
    std::map<std::string, Elements, std::less<>> templates;
};

const Elements& ExpandedFile(std::string_view file) {
    // The entry is kept even when the file could not be read, so later calls reuse the empty
    // result and do not log the error again. References to map entries stay valid while others are
    // added.
    const auto [entry, is_new] = AppState<Expanded>().files.try_emplace(std::string(file));
    if (is_new) entry->second = ExpandLayout(ReadLayoutFile(file, file));
    return entry->second;
}

void ReadTraits(NodeData& node, Attributes& attributes) {
    node.name = attributes.Text("name", attributes.Tag());
    node.tag = attributes.Text("tag");
    node.active = !attributes.Flag("hidden");
    node.opacity = attributes.Number("opacity", 1);
    node.clips = attributes.Flag("clip", attributes.Tag() == "mask");
    // Set only when written, so a node without `order` keeps the value it was created with.
    if (attributes.Has("order")) node.sorting_order = attributes.Whole("order");
    node.taps = attributes.Choice<Taps>(
        "taps",
        {{"normal", Taps::Normal}, {"through", Taps::Through}, {"children", Taps::Children}, {"stop", Taps::Stop}},
        Taps::Normal);
    node.tap_margin = attributes.Number("tap-margin");
}

void ReadCanvas(Canvas& canvas, Attributes& attributes) {
    using Match = Canvas::Match;
    canvas.SetReferenceSize(attributes.Pair("reference", canvas.ReferenceSize()));
    canvas.SetMatch(attributes.Choice<Match>(
        "match", {{"fit", Match::Fit}, {"width", Match::Width}, {"height", Match::Height}}, Match::Fit));
}

void BuildComponent(const Element& element, const Node& node) {
    const Readers& readers = AppState<Vocabulary>().components;
    const auto reader = readers.find(element.tag);
    if (reader == readers.end()) return LayoutError(element.where, "no element <" + element.tag + '>');
    Attributes attributes(element);
    reader->second(node, attributes);
    attributes.ReportUnread();
}

Node BuildNode(const Element& element, NodeData& parent) {
    const bool is_canvas = element.tag == "canvas";
    // A canvas must stand directly under the tree's root, and other nodes must not. A canvas
    // inside a node and a button under the root are both refused, together with everything inside
    // them.
    if (!element.IsNode() || is_canvas != (parent.parent == nullptr)) {
        LayoutError(element.where, '<' + element.tag + "> cannot stand here");
        return {};
    }
    NodeData& data = Tree::Begin(parent, {});
    const Node node(&data);
    Attributes attributes(element);
    ReadTraits(data, attributes);
    if (is_canvas) {
        ReadCanvas(node.Add<Canvas>(), attributes);
    } else {
        ReadWidgets(node, attributes);
        ReadPlace(data, attributes);
    }
    // Child nodes are built before components, whatever their order in the file, so a component's
    // reader already finds the nodes inside its own.
    for (const Element& child : element.children)
        if (child.IsNode()) BuildNode(child, data);
    for (const Element& child : element.children)
        if (!child.IsNode()) BuildComponent(child, node);
    // Goes through the registered names in sorted order, not in the order written on the element.
    // It has to come before ReportUnread, or the attributes these readers handle would be logged
    // as unread.
    for (const auto& [name, reader] : AppState<Vocabulary>().attributes)
        if (attributes.Has(name)) reader(node, attributes);
    attributes.ReportUnread();
    Tree::Finish(data);
    return node;
}

std::vector<Node> BuildAll(const Elements& elements, NodeData& parent) {
    std::vector<Node> nodes;
    for (const Element& element : elements)
        if (const Node node = BuildNode(element, parent)) nodes.push_back(node);
    return nodes;
}

Node BuildUnder(const Elements& elements, const Node& parent) {
    // An empty parent builds nothing and gives an empty node. Otherwise all top elements are
    // built, though only the first one built is returned.
    const std::vector<Node> nodes = parent ? BuildAll(elements, *parent.data()) : std::vector<Node>();
    return nodes.empty() ? Node() : nodes.front();
}

}  // namespace

Node Load(std::string_view file, const Node& parent) { return BuildUnder(ExpandedFile(file), parent); }

Node Make(std::string_view template_name, const Node& parent) {
    const auto [entry, is_new] = AppState<Expanded>().templates.try_emplace(std::string(template_name));
    // Stands in for a file with a single <use template="..."/>, where "code" takes the place of a
    // file and line in messages. Such a file defines nothing itself, so only kit templates are
    // found.
    if (is_new) entry->second = ExpandLayout({{"use", "code", {{"template", entry->first, "code"}}, {}}});
    return BuildUnder(entry->second, parent);
}

Node FromText(std::string_view xml, const Node& parent) {
    // Not cached: the text is parsed and expanded anew on each call.
    return BuildUnder(ExpandLayout(ParseLayout(xml, "text")), parent);
}

void Prepare(std::string_view file) { ExpandedFile(file); }

std::vector<Node> LoadCanvases(std::string_view file) { return BuildAll(ExpandedFile(file), Tree::state().root); }

// A later registration under the same tag replaces the earlier one. Tags for which IsNode holds do
// not get here, and a tag that starts with a capital letter is expanded as a template.
void RegisterComponent(std::string_view tag, Reader reader) {
    AppState<Vocabulary>().components.insert_or_assign(std::string(tag), std::move(reader));
}

void RegisterAttribute(std::string_view name, Reader reader) {
    AppState<Vocabulary>().attributes.insert_or_assign(std::string(name), std::move(reader));
}

}  // namespace Layouts
