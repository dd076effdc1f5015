#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/element.h"

namespace Layouts {

/// The styles, templates and colours that one file defines, in front of those of the file that included it and, last,
/// those of the kit.
class Library {
public:
    explicit Library(const Library* outer = nullptr) : outer_(outer) {}

    /// Everything in assets/layouts/kit/, read once.
    static const Library& Kit();

    /// Takes the <style>, <template> and <color> elements out of a file's top elements.
    void TakeDefinitions(std::vector<Element>& elements);

    struct Definition {
        const Element* element = nullptr;
        const Library* library = nullptr;  // where the names that it uses are looked up
    };
    Definition Find(std::string_view kind, std::string_view name) const;

    /// The attributes with each style="..." replaced by what it stands for, which the others override.
    std::vector<Attribute> WithStyles(const std::vector<Attribute>& attributes) const;
    /// The attributes of the style that has the name of a tag, if there is one.
    std::vector<Attribute> TagStyle(std::string_view tag) const;

private:
    void AppendWithStyles(const std::vector<Attribute>& attributes, const std::string& prefix, int depth,
                          std::vector<Attribute>& out) const;

    const Library* outer_;
    std::map<std::string, Element, std::less<>> definitions_;  // by "kind name"
};

/// The top elements of a file in assets/layouts/. `wanted_at` is blamed when there is no such file.
std::vector<Element> ReadLayoutFile(std::string_view file, std::string_view wanted_at);

}  // namespace Layouts
