#pragma once

#include <string_view>
#include <vector>

#include "engine/layout/element.h"
#include "engine/layout/library.h"

namespace Layouts {

// Spells out the short forms of the layout format: size="1,2", a label given as text="...", attributes meant for an
// inner node, and the parts that scroll views and input fields always have.

/// An element with its tag's style and standard parts, ready for its own attributes.
Element MakeElement(std::string_view tag, std::string_view where, std::vector<Element> children,
                    const Library& library);

/// Sets attributes over those that the element has, handing on the ones meant for inner nodes.
void Override(Element& element, const std::vector<Attribute>& attributes, const Library& library);

/// Where an element's children go: a scroll view's content, else the element itself.
Element& ChildHolder(Element& element);

}  // namespace Layouts
