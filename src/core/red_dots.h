#pragma once

#include <functional>
#include <string_view>

#include "engine/base/clock.h"

// The badges that say "something to do here", as a tree: a node is lit when it was set or when a child is lit.
// Lit nodes and timed changes outlast a restart.
namespace RedDotManager {

// Declares the tree of "CSV/RedDot" and restores the saved state.
void Init();
// `parent` is empty for a root.
void RegisterRedDotNode(std::string_view id, std::string_view parent);

// Sets a node and recomputes its ancestors. An undeclared id is ignored.
void UpdateRedDot(std::string_view id, bool state);
// The same after a delay in real time, which runs on while the game is closed.
void UpdateRedDot(std::string_view id, bool state, TimeSpan delay);
// Cancels the timed changes and puts out every node.
void Clear();

bool IsDeclared(std::string_view id);
bool IsLit(std::string_view id);

// Tells a badge of every update of its node, until it answers false (because it is gone). Returns whether the node
// is lit now.
bool RegisterRedDotUI(std::string_view id, std::function<bool(bool lit)> show);

}  // namespace RedDotManager
