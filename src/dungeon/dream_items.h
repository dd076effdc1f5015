// Trinkets that stay with a run for a number of floors.
#pragma once

#include <string>

#include "core/records/dream_item.h"

namespace DreamItemManager {

void Init();

/// "Null" for an unknown id.
std::string GetName(const std::string& id);
std::string GetDes(const std::string& id);

/// A new record, or null for an unknown id.
Ref<DreamItem> GetADreamItem(const std::string& id);

/// Adds a random dream item to the run and returns it; null when the table is empty.
Ref<DreamItem> GrantRandomDreamItem();
/// Takes a floor off every item held, and drops those that run out.
void AgeDreamItems();

}  // namespace DreamItemManager
