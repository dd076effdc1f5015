#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Layouts {

// A layout file as a plain tree, before and after its styles, templates and includes are resolved.

struct Attribute {
    /// A style does not override what is written on an inner node.
    enum class Source { TagStyle, Style, Written };

    std::string name;
    std::string value;
    std::string where;  // "home/bag.xml:12"
    Source source = Source::Written;
};

struct Element {
    std::string tag;
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const Attribute* Find(std::string_view name) const;
    std::string_view Value(std::string_view name) const;  // "" when it is not there
    void Set(Attribute attribute);
    std::optional<Attribute> Take(std::string_view name);

    Element* FindChild(std::string_view name);
    /// Whether it makes a node, rather than adding a component to its parent's.
    bool IsNode() const;
};

/// The top elements of the text, looking through a <layout> wrapper. `file` is for messages.
std::vector<Element> ParseLayout(std::string_view xml, std::string_view file);

void LayoutError(std::string_view where, std::string_view message);

/// The trimmed pieces between the separators, without empty ones.
std::vector<std::string_view> ListItems(std::string_view text, char separator);

}  // namespace Layouts
