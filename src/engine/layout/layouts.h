#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/layout/attributes.h"
#include "engine/scene/node.h"

/// Builds nodes from the XML files in assets/layouts/ (see docs/LAYOUTS.md). A mistake in a file is a logged error
/// with its file and line, and the rest is built all the same.
namespace Layouts {

/// Builds a file ("effects/sparkle.xml") under `parent`, and gives its first node.
Node Load(std::string_view file, const Node& parent);
/// Builds a template of the kit.
Node Make(std::string_view template_name, const Node& parent);
/// Builds XML given as text, for tests.
Node FromText(std::string_view xml, const Node& parent);

/// Reads a file and its includes ahead of building it.
void Prepare(std::string_view file);
/// Builds a file whose top elements are <canvas>es.
std::vector<Node> LoadCanvases(std::string_view file);

/// The game's own words. Register them before loading a layout that uses them.
using Reader = std::function<void(const Node& node, Attributes& attributes)>;
/// <tag .../> inside an element makes no node, but calls `reader` with that element's node, to add a component.
void RegisterComponent(std::string_view tag, Reader reader);
/// name="..." on any element calls `reader` with its node, once its children are built.
void RegisterAttribute(std::string_view name, Reader reader);

}  // namespace Layouts
