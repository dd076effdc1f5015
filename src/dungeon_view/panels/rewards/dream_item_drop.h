#pragma once

#include "core/records/dream_item.h"

namespace ViewDungeon {

/// Lets a dream item, which the run already holds, rise from the smoke, and then names and describes it.
void DropDreamItem(const Ref<DreamItem>& item);

/// Lists the dream items held and the floors that each has left.
void ShowDreamItemDetail();

}  // namespace ViewDungeon
