#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

/// Callbacks that each last as long as a node.
template <class... Args>
class Listeners {
public:
    void Add(const Node& owner, std::function<void(Args...)> callback) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.first; });
        entries_.emplace_back(owner, std::move(callback));
    }

    void Notify(Args... args) const {
        for (const auto& [owner, callback] : std::vector(entries_))  // a copy, as a callback may add another
            if (owner) callback(args...);
    }

private:
    using Entry = std::pair<Node, std::function<void(Args...)>>;
    std::vector<Entry> entries_;
};
