#pragma once

#include <optional>
#include <string>

#include "core/records/dream_item.h"
#include "engine/scene/node.h"

/// What the kit's PowerCard shows of something that strengthens the run.
struct PowerCard {
    std::string icon;
    std::string title;
    std::string description;
    std::optional<int> floors_left = {};

    static PowerCard Of(const DreamItem& item);

    void ShowOn(const Node& card) const;
};
