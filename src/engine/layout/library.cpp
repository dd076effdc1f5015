/*
 * Stores named definitions and flattens styles into attribute lists. Each Library points to an
 * outer one, and Find walks that chain from the inside out, so a file's definition hides one of
 * the same name further out, with the kit usually last. A Definition also carries the library it
 * was found in, and names used inside it are looked up from there. Style results are ordered lists
 * that may repeat a name, and the last entry is the one that holds.
 */
#include "engine/layout/library.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/state.h"

namespace Layouts {

namespace {

constexpr int kMaxStyleDepth = 16;
constexpr std::string_view kFolder = "layouts/";
constexpr std::string_view kStyle = "style";

struct LoadedKit {
    std::optional<Library> library;
};

std::string Key(std::string_view kind, std::string_view name) { return std::string(kind).append(" ").append(name); }

// "style" itself, or "Text.style" for an inner node.
bool NamesStyles(const Attribute& attribute) { return attribute.name == kStyle || attribute.name.ends_with(".style"); }

}  // namespace

std::vector<Element> ReadLayoutFile(std::string_view file, std::string_view wanted_at) {
    const std::optional<std::string> xml = Assets::ReadText(std::string(kFolder).append(file));
    if (xml) return ParseLayout(*xml, file);
    LayoutError(wanted_at, "no layout file " + std::string(file));
    return {};
}

const Library& Library::Kit() {
    std::optional<Library>& kit = AppState<LoadedKit>().library;
    if (kit) return *kit;
    kit.emplace();
    // The kit's files share one library, so a name defined in two of them is reported as a
    // duplicate. The listed paths must start with kFolder, which is cut off because ReadLayoutFile
    // adds it again: "layouts/kit/a.xml" becomes "kit/a.xml".
    for (const std::string& path : Assets::List(std::string(kFolder) + "kit")) {
        std::vector<Element> elements = ReadLayoutFile(path.substr(kFolder.size()), path);
        kit->TakeDefinitions(elements);
        for (const Element& stray : elements)
            LayoutError(stray.where, "the kit holds only styles, templates and colors");
    }
    return *kit;
}

void Library::TakeDefinitions(std::vector<Element>& elements) {
    std::vector<Element> others;
    for (Element& element : elements) {
        // Colors are taken only by a library without an outer one, which is how the kit is made.
        // In another file a <color> stays among the ordinary elements.
        if (element.tag != kStyle && element.tag != "template" && (element.tag != "color" || outer_)) {
            others.push_back(std::move(element));
            continue;
        }
        const std::string where = element.where;
        // The name is taken off because what remains has a meaning of its own: a style's
        // attributes are what it gives, and a template's are its parameters.
        const std::optional<Attribute> name = element.Take("name");
        if (!name) {
            LayoutError(where, "a " + element.tag + " needs a name");
            continue;
        }
        const auto [entry, added] = definitions_.try_emplace(Key(element.tag, name->value), std::move(element));
        // The first definition stays and the later one is dropped.
        if (!added) LayoutError(where, entry->first + " is already defined at " + entry->second.where);
    }
    elements = std::move(others);
}

Library::Definition Library::Find(std::string_view kind, std::string_view name) const {
    const std::string key = Key(kind, name);
    for (const Library* library = this; library; library = library->outer_)
        if (const auto found = library->definitions_.find(key); found != library->definitions_.end())
            return {&found->second, library};
    return {};
}

std::vector<Attribute> Library::WithStyles(const std::vector<Attribute>& attributes) const {
    std::vector<Attribute> out;
    AppendWithStyles(attributes, "", 0, out);
    return out;
}

std::vector<Attribute> Library::TagStyle(std::string_view tag) const {
    const Definition style = Find(kStyle, tag);
    // Having no style for a tag is normal, so nothing is logged.
    if (!style.element) return {};
    std::vector<Attribute> out = style.library->WithStyles(style.element->attributes);
    for (Attribute& attribute : out) attribute.source = Attribute::Source::TagStyle;
    return out;
}

void Library::AppendWithStyles(const std::vector<Attribute>& attributes, const std::string& prefix, int depth,
                               std::vector<Attribute>& out) const {
    // Styles go first and plain attributes second, so the plain ones win wherever they are
    // written. If style "big" gives size 40, then size="20" style="big" yields size 40 followed by
    // size 20, and 20 holds.
    for (const Attribute& attribute : attributes) {
        if (!NamesStyles(attribute)) continue;
        // Cuts "style" off the name and keeps the rest as a prefix: "Text.style" leaves "Text.",
        // so a size in that style comes out as "Text.size". Prefixes add up through nested styles.
        const std::string inner_prefix = prefix + attribute.name.substr(0, attribute.name.size() - kStyle.size());
        for (const std::string_view name : ListItems(attribute.value, ' ')) {
            const Definition style = Find(kStyle, name);
            if (!style.element)
                LayoutError(attribute.where, "no style " + std::string(name));
            else if (depth == kMaxStyleDepth)
                LayoutError(attribute.where, "a style inherits from itself");
            else
                style.library->AppendWithStyles(style.element->attributes, inner_prefix, depth + 1, out);
        }
    }
    for (const Attribute& attribute : attributes) {
        if (NamesStyles(attribute)) continue;
        out.push_back({prefix + attribute.name, attribute.value, attribute.where,
                       depth > 0 ? Attribute::Source::Style : attribute.source});
    }
}

}  // namespace Layouts
