#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

// A script names a node by its path under either canvas; a leading "AdjustFrame/" may be left out, and
// "/ToolCanvas/..." names the canvas. Among siblings of
// one name, "Row" is the first that is shown, "Row[2]" the third and "Row[-1]" the last.

/// A visible match if there is one, else a hidden one, else a dead handle.
Node FindForScript(std::string_view path);

/// The path that finds this visible node again.
std::string PathForScript(const Node& node);

/// The visible texts on and below the node, without markup, joined by blanks.
std::string LabelOf(const Node& node);
