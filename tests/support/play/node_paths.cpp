/*
 * Turns a script's paths into nodes and nodes back into paths, and reads the text that a node
 * shows. A path is walked one name at a time, with an index counted among the shown siblings of
 * that name. PathForScript counts in the same way, which is what lets its result be handed back to
 * FindForScript. Nothing is remembered between calls, so an answer holds for the scene as it
 * stands.
 */
#include "support/play/node_paths.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/gfx/text.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"

namespace {

std::vector<Node> ShownChildrenNamed(const Node& parent, std::string_view name) {
    std::vector<Node> children = parent.Children();
    std::erase_if(children, [&](const Node& child) { return !child.IsActive() || child.Name() != name; });
    return children;
}

// "Row[-1]" is the last that is shown, which a list that hides what it has scrolled away needs.
Node FindChild(const Node& parent, std::string_view step) {
    // "Row[2]" splits into the name "Row" and the number 2; a step without brackets stands for
    // index 0.
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    const std::optional<int> written =
        bracket == step.npos ? 0 : ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    const std::vector<Node> shown = ShownChildrenNamed(parent, step.substr(0, bracket));
    // Brackets that hold no number are taken as part of the name.
    if (!written) return parent.TryFind(step);
    // With three rows shown, -1 becomes 2. -4 becomes -1, which is out of range and falls through
    // to the plain search by name.
    const int index = *written < 0 ? *written + static_cast<int>(std::ssize(shown)) : *written;
    return index >= 0 && index < std::ssize(shown) ? shown[index] : parent.TryFind(step);
}

Node FindUnder(Node node, std::string_view path) {
    for (const std::string& step : SplitNonEmpty(path, "/")) node = FindChild(node, step);
    return node;
}

}  // namespace

Node FindForScript(std::string_view path) {
    if (path.starts_with('/')) return Stage::TryFind(path);
    Node hidden;
    // Both canvases are tried with the bare path before the prefix is added. The first visible
    // match ends the search, while of several hidden ones the last is kept.
    for (const std::string prefix : {"", "AdjustFrame/"}) {
        for (const Node& canvas : Stage::Canvases()) {
            const Node found = FindUnder(canvas, prefix + std::string(path));
            if (found.IsVisible()) return found;
            if (found) hidden = found;
        }
    }
    return hidden;
}

std::string PathForScript(const Node& node) {
    // The recursion ends here, so the root's own name is left out of the path.
    if (node == node.Root()) return "";
    const std::vector<Node> namesakes = ShownChildrenNamed(node.Parent(), node.Name());
    // Only shown siblings are in the list. A hidden node would not be found and would get their
    // number as its index, which is why the node must be visible.
    const auto index = std::ranges::find(namesakes, node) - namesakes.begin();
    const std::string above = PathForScript(node.Parent());
    return (above.empty() ? "" : above + "/") + node.Name() + (index > 0 ? "[" + std::to_string(index) + "]" : "");
}

std::string LabelOf(const Node& node) {
    std::vector<std::string> pieces;
    for (const Text* text : node.GetAll<Text>()) {
        // Line breaks become blanks, so a label stays on one line.
        const std::string plain = ReplaceAll(StripMarkup(text->node().GetText()), "\n", " ");
        if (text->node().IsVisible() && !plain.empty()) pieces.push_back(plain);
    }
    return Join(pieces, " ");
}
