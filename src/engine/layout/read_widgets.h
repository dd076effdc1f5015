#pragma once

#include "engine/layout/attributes.h"
#include "engine/scene/node.h"

namespace Layouts {

/// Adds the widgets that the element's tag and attributes ask for.
void ReadWidgets(const Node& node, Attributes& attributes);

/// The engine's own component elements.
void ReadAnimator(const Node& node, Attributes& attributes);
void ReadParticles(const Node& node, Attributes& attributes);

}  // namespace Layouts
