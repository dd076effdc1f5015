/*
 * Finds and replaces attributes by name with a linear search, and reports a missing one together
 * with the element's place.
 */
#include "element.h"

#include <algorithm>

const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->text;
}

const std::string& Element::Require(std::string_view attribute) const {
    if (const std::string* text = Find(attribute)) return *text;
    throw ArtError("<" + name + "> needs '" + std::string(attribute) + "'", where);
}

void Element::Set(const Attribute& attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    // Arguments given by position all have an empty name, so they are added and never replace each
    // other.
    if (found == attributes.end() || attribute.name.empty()) {
        attributes.push_back(attribute);
    } else {
        *found = attribute;
    }
}
