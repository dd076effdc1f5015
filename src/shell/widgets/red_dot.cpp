/*
 * Ties a node's badge to an id of RedDotManager: Attach sets the id and Follow registers a
 * callback that switches the badge.
 */
#include "shell/widgets/red_dot.h"

#include "core/red_dots.h"
#include "engine/layout/layouts.h"

namespace {

constexpr std::string_view kBadge = "RedDot";

}  // namespace

void RedDot::Attach(const Node& node, std::string_view id) {
    if (!node.TryFind(kBadge)) Layouts::Make("RedDotBadge", node).SetName(kBadge);
    RedDot& dot = node.GetOrAdd<RedDot>();
    if (dot.NodeID == id) return;
    dot.NodeID = id;
    dot.Follow();
}

void RedDot::Follow() const {
    const auto show = [carrier = node(), id = NodeID](bool lit) {
        const auto* dot = carrier.TryGet<RedDot>();
        // Once the carrier is gone or tied to another id, this older callback answers false and
        // leaves the badge alone.
        if (!carrier || !dot || dot->NodeID != id) return false;
        carrier.Find(kBadge).SetActive(lit);
        return true;
    };
    show(RedDotManager::RegisterRedDotUI(NodeID, show));
}

void RedDot::EraseRedDot() const { RedDotManager::UpdateRedDot(NodeID, false); }
