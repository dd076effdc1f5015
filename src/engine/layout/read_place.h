#pragma once

#include "engine/layout/attributes.h"
#include "engine/scene/node_data.h"

namespace Layouts {

/// Reads anchor, size, margin, position, pivot and fitting into a node that already has its widgets.
void ReadPlace(NodeData& node, Attributes& attributes);

}  // namespace Layouts
