#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/buff.h"
#include "core/records/record.h"

// An item that stays active for a number of floors.
struct DreamItem {
    std::string ID;
    int floorLeft = 0;
    std::vector<Ref<Buff>> buffs;

    SAVED_FIELDS(ID, floorLeft, buffs);

    DreamItem() = default;
    DreamItem(std::string_view id, int floors) : ID(id), floorLeft(floors) {}

    bool IsSound() const { return AllPresent(buffs); }
};
