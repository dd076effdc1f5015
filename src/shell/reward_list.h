// Lists of things won: a kit Grid of Slots, each of which opens its details on a tap.
#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/scene/node.h"

/// Appends a cell for each to the grid's content.
void AddRewards(const Node& content, const std::vector<Ref<Item>>& items);
void AddRewards(const Node& content, const std::vector<Ref<Equipment>>& equips);

/// Makes a scroll view as tall as its rows, up to `tallest`, and scrolls it to the top.
void FitListHeight(const Node& view, float tallest);
