#pragma once

#include <vector>

#include "engine/layout/element.h"

namespace Layouts {

/// Resolves the styles, templates, repeats, conditions and includes in a file's top elements, leaving only nodes and
/// components with their final attributes.
std::vector<Element> ExpandLayout(std::vector<Element> top_elements);

}  // namespace Layouts
