/*
 * Keeps the badge tree and its timed changes in application state and carries each change from its
 * node up to the root. An update recomputes the node and its ancestors, tells their badges and
 * asks for a save. A timed change waits in a list beside its running timer, then goes through that
 * same update. Nodes must be declared before the saved state is restored, because updates of
 * undeclared ids are dropped.
 */
#include "core/red_dots.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/records/dictionary.h"
#include "core/red_dot_file.h"
#include "core/save/archive_manager.h"
#include "core/table.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/state.h"
#include "engine/time/sequence.h"

namespace RedDotManager {
namespace {

enum class Col { Parent };

struct RedDotNode {
    std::string parent;
    bool state = false;
    std::vector<std::string> childList;
    std::vector<std::function<bool(bool)>> UIList;
};

struct Tree {
    Dictionary<RedDotNode> RedDotDict;
    std::vector<Ref<RedDotEvent>> RedDotEventList;
    SequenceOwner timers;
};

Tree& tree() { return AppState<Tree>(); }

RedDotNode* FindNode(std::string_view id) { return tree().RedDotDict.Find(id); }

bool IsOrDescendsFrom(std::string_view id, std::string_view ancestor) {
    // The climb ends at a root, whose parent is empty, since the empty id is never declared.
    for (const RedDotNode* node = FindNode(id); node && id != ancestor; node = FindNode(id)) id = node->parent;
    return id == ancestor;
}

void Save() { ArchiveManager::Save(SaveFile::RedDots); }

Sequence RunTimer(Ref<RedDotEvent> event) {
    // Counted from the saved start, so a four-hour change begun at 10:00 has 3600 seconds left if
    // the game opens at 13:00, and does not wait at all if it opens at 15:00.
    const double remaining = (event->timeSpan - (Clock::Now() - event->startTime)).TotalSeconds();
    if (remaining > 0) co_await RealSeconds(remaining);
    std::erase(tree().RedDotEventList, event);
    UpdateRedDot(event->ID, event->state);
}

void Schedule(RedDotEvent change) {
    const auto event = New<RedDotEvent>(std::move(change));
    tree().RedDotEventList.push_back(event);
    tree().timers.Start(RunTimer(event));
}

std::string SavedText() {
    RedDotFile file;
    for (const auto& [id, node] : tree().RedDotDict) {
        if (node.state) file.lit.push_back(id);
    }
    for (const auto& event : tree().RedDotEventList) file.events.push_back(*event);
    return FileText(file);
}

bool Restore(std::string_view text) {
    RedDotFile file = ReadFileText(text);
    for (const std::string& id : file.lit) UpdateRedDot(id, true);
    for (RedDotEvent& event : file.events) Schedule(std::move(event));
    // True whatever the text held, so badge text that cannot be parsed never sets off a copy of
    // the saves.
    return true;
}

}  // namespace

void Init() {
    for (const Row& row : DataManager::LoadCSV("CSV/RedDot")) RegisterRedDotNode(row.key(), row.Text(Col::Parent));
    // Bound before loading, or the saves requested by the restoring updates would be ignored.
    ArchiveManager::Bind(SaveFile::RedDots, SavedText);
    ArchiveManager::LoadText(SaveFile::RedDots, Restore);
}

void RegisterRedDotNode(std::string_view id, std::string_view parent) {
    if (id.empty()) return;
    RedDotNode& node = tree().RedDotDict[id];
    if (parent.empty()) return;
    // A cycle would keep UpdateRedDot climbing forever, so such a link is refused and the node
    // stays declared without it.
    if (IsOrDescendsFrom(parent, id)) {
        Log::Error("the red dot \"{}\" would be its own ancestor", id);
        return;
    }
    node.parent = parent;
    std::vector<std::string>& siblings = tree().RedDotDict[parent].childList;
    if (std::ranges::find(siblings, id) == siblings.end()) siblings.emplace_back(id);
}

void UpdateRedDot(std::string_view id, bool state) {
    if (!IsDeclared(id)) return;
    for (RedDotNode* node = FindNode(id); node; node = FindNode(node->parent)) {
        // With two lit children, putting out one leaves the parent lit by the other; putting out
        // the second then darkens the parent too.
        state = state || std::ranges::any_of(node->childList, IsLit);
        node->state = state;
        // Badges are called while this list is being edited, so a callback must not register
        // another badge on the same node.
        std::erase_if(node->UIList, [state](const auto& show) { return !show(state); });
    }
    Save();
}

void UpdateRedDot(std::string_view id, bool state, TimeSpan delay) {
    Schedule({std::string(id), state, delay, Clock::Now()});
    Save();
}

void Clear() {
    tree().timers.StopAll();
    tree().RedDotEventList.clear();
    // Any order works: a parent reached before its lit child stays lit for the moment, and the
    // child's own update then puts it out.
    for (const auto& [id, node] : tree().RedDotDict) UpdateRedDot(id, false);
    Save();
}

bool IsDeclared(std::string_view id) { return FindNode(id) != nullptr; }

bool IsLit(std::string_view id) {
    const RedDotNode* node = FindNode(id);
    return node && node->state;
}

bool RegisterRedDotUI(std::string_view id, std::function<bool(bool lit)> show) {
    RedDotNode* node = FindNode(id);
    if (!node || !show) return false;
    // Screens build their badges anew each time they load, so those of the last load are let go here, even for a node
    // that nothing updates.
    std::erase_if(node->UIList, [state = node->state](const auto& shown) { return !shown(state); });
    node->UIList.push_back(std::move(show));
    return node->state;
}

}  // namespace RedDotManager
