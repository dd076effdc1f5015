#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Shows its node's child "RedDot" while a node of the red-dot tree is lit. In a layout: red-dot="Home_Cat".
class RedDot : public ComponentOf<RedDot> {
public:
    /// Gives the node the kit's badge, unless it has a child "RedDot" of its own, and ties it to `id` from now on.
    static void Attach(const Node& node, std::string_view id);

    void EraseRedDot() const;
    const std::string& Id() const { return NodeID; }

    void OnCreate() override { Follow(); }

private:
    void Follow() const;

    std::string NodeID;
};
