/*
 * Loads the palette, templates and functions of a folder into the tables that drawing looks names
 * up in. ReadFolder sends each file by its extension to ReadRecipes or ReadLibrary, and the latter
 * turns XML into elements and files each through AddDeclaration. Names must be unique across all
 * files. Mistakes in the content are gathered in `errors` so that one run can report many, while a
 * file that cannot be opened ends the reading with an exception.
 */
#include "sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace {

constexpr std::string_view kSvgElements[] = {
    "circle", "clipPath", "defs",    "ellipse",        "filter", "g",    "line",   "linearGradient", "marker", "mask",
    "path",   "pattern",  "polygon", "radialGradient", "rect",   "stop", "symbol", "polyline",       "svg",    "use",
};

// Turns XML nodes into elements that know their line.
class XmlReader {
public:
    XmlReader(std::string_view text, std::string file) : file_(std::move(file)) {
        // Collects the offsets in rising order, which the binary search in Where depends on.
        for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            line_ends_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    std::string Where(std::ptrdiff_t offset) const {
        return file_ + ":" + std::to_string(std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin() + 1);
    }

    Element Convert(const pugi::xml_node& node) const {
        Element element{node.name(), {}, {}, Where(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children()) {
            // Keeps child elements only; text and comments between them are dropped.
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

private:
    std::string file_;
    std::vector<std::ptrdiff_t> line_ends_;
};

// A plain drawing is a template without parameters, named after its file.
Element TemplateOfDrawing(Element svg, const std::string& name) {
    Element result{"template", {{"name", name}}, std::move(svg.children), svg.where};
    // Width 64 and height 32 give the size "64,32". A drawing that lacks either is refused by
    // Require.
    result.Set({"size", svg.Require("width") + "," + svg.Require("height")});
    if (const std::string* view_box = svg.Find("viewBox")) {
        std::string box = *view_box;
        // "0 0 64 64" becomes "0,0,64,64", the form of a list value.
        std::ranges::replace(box, ' ', ',');
        result.Set({"box", box});
    }
    return result;
}

void Declare(Sources::ByName<Element>& known, const Element& element) {
    const std::string& name = element.Require("name");
    // A known name is not overwritten: the first declaration stands and the error names its place.
    const auto [entry, is_new] = known.emplace(name, element);
    if (!is_new) throw ArtError("'" + name + "' is already defined at " + entry->second.where, element.where);
}

void AddDeclaration(Sources& sources, const Element& element) {
    if (element.name == "palette") {
        for (const Attribute& entry : element.attributes) {
            if (!sources.palette.emplace(entry.name, entry.text).second) {
                throw ArtError("the palette already has '" + entry.name + "'", element.where);
            }
        }
    } else if (element.name == "template") {
        if (IsSvgElement(element.Require("name"))) throw ArtError("that name belongs to SVG", element.where);
        Declare(sources.templates, element);
    } else if (element.name == "function" || element.name == "def") {
        // Both kinds share one table, so a function and a def cannot have the same name.
        // Scope::Call tells them apart by the element's name.
        Declare(sources.functions, element);
    } else {
        throw ArtError("a library cannot hold <" + element.name + ">", element.where);
    }
}

}  // namespace

bool IsSvgElement(std::string_view name) {
    // The capital letter keeps names such as "feather" free for templates, while "feBlend" belongs
    // to SVG.
    const bool is_filter_step = name.size() > 2 && name.starts_with("fe") && name[2] >= 'A' && name[2] <= 'Z';
    return is_filter_step || std::ranges::find(kSvgElements, name) != std::end(kSvgElements);
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps line ends as they are, so offsets match the bytes of the file.
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ArtError("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void Sources::ReadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder), {});
    // Directories are listed in no fixed order. Sorting gives the recipes the same order in each
    // run and makes the same one of two duplicates the error.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".art") ReadRecipes(ReadFile(file), file.string());
        if (file.extension() == ".xml" || file.extension() == ".svg") ReadLibrary(ReadFile(file), file.string());
    }
}

void Sources::ReadLibrary(std::string_view text, const std::string& file) {
    const XmlReader reader(text, file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        // Broken XML gives up the whole file, since there is no complete tree to take declarations
        // from.
        errors.emplace_back(result.description(), reader.Where(result.offset));
        return;
    }
    const Element root = reader.Convert(document.document_element());
    // Runs one declaration and records its error, which already knows its line, so that the next
    // can still be read.
    const auto attempt = [this](const auto& step) {
        try {
            step();
        } catch (const ArtError& error) {
            errors.push_back(error);
        }
    };
    if (root.name == "svg") {
        // The name is the file name without folder or extension, so "a/coin.svg" and "b/coin.svg"
        // clash. The conversion happens inside the attempt because it can throw as well.
        attempt([&] { AddDeclaration(*this, TemplateOfDrawing(root, std::filesystem::path(file).stem().string())); });
        return;
    }
    for (const Element& declaration : root.children) attempt([&] { AddDeclaration(*this, declaration); });
}
