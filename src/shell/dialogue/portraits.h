#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// The two places for speakers above a dialogue. Each child of the panel is a speaker, whose own children are its
/// variants; the panel's last two children are scenery.
class Portraits {
public:
    static constexpr std::string_view kPlayer = "me";

    /// Empties the stage.
    void Reset(const Node& panel);
    /// Gives a speaker the floor, in its variant `imgIndex` (from 1). `anim` is "up", "shake" or anything for none.
    /// A speaker with no picture changes nothing.
    void PrepareImage(std::string_view speaker, int imgIndex, std::string_view anim);

private:
    void Enter(const Node& speaker);
    void Spotlight(const Node& speaker) const;

    Node panel_;
    std::vector<Node> imgstack_;  // who is on stage, oldest first
};
