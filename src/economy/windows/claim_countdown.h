#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/time/sequence.h"

namespace GameManager {

/// Enables the parent button of `text` and words it for the next claim, or disables it when none is left today.
void OfferClaim(const Node& text, int slot, const std::string& gift_id);

/// Counts down on `text`, whose parent button is disabled meanwhile, and keeps the time left in the welfare slot so
/// that it can be taken up again later. `gift_id` is empty for the free gems, whose text is hidden at the end.
Sequence StartTimer(int seconds, Node text, int slot, std::string label = {}, std::string gift_id = {});

}  // namespace GameManager
