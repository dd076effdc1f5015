#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/time/sequence.h"

// What stands behind a Node handle. For the engine only.

enum class Taps {
    Normal,
    Through,   // neither the node nor anything below it can be hit
    Children,  // only what lies below it can be hit
    Stop,      // its whole rectangle can be hit, and events climb no further
};

/// How a node gets its size when that is not simply given.
struct Sizing {
    static constexpr float kUnlimited = 1e9f;

    bool fit_width = false;  // to its text, or to the children of its layout group
    bool fit_height = false;
    Vec2 min;  // limits of a fitted size
    Vec2 max{kUnlimited, kUnlimited};
    bool floats = false;     // its parent's layout group leaves it alone
    bool stretches = false;  // across its row or column
    float grow = 0;          // its share of the room left along its row or column
};

/// The part of a node that a copy takes over.
struct NodeTraits {
    std::string name;
    std::string tag;
    bool active = true;

    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size_delta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;
    Sizing sizing;

    float opacity = 1;
    bool clips = false;
    std::optional<int> sorting_order;
    Taps taps = Taps::Normal;
    float tap_margin = 0;
};

struct NodeData : NodeTraits {
    NodeData() = default;
    NodeData(const NodeData&) = delete;
    ~NodeData() {
        if (cell) *cell = nullptr;
    }

    std::shared_ptr<NodeData*> cell;  // none for the root above the canvases, which no handle reaches
    NodeData* parent = nullptr;       // a destroyed node still knows the parent that it has left
    std::vector<std::unique_ptr<NodeData>> children;
    std::vector<std::unique_ptr<Component>> components;
    SequenceOwner sequences;

    bool visible = false;
    bool unfinished = false;  // being built or copied: its components' hooks wait
    bool covered = false;
    bool destroyed = false;
    bool persistent = false;

    bool needs_layout = true;
    bool reports_moves = false;  // moving it asks for layout, which is how a scroll view hears of it
    Vec2 arranged_size;

    /// A control's pressed or dull look: apart from scale and colour, so that it never fights a tween.
    float squeeze = 1;
    float brightness = 1;
};
