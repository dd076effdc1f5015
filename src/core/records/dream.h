#pragma once

#include <string>
#include <string_view>

#include "core/records/record.h"

// The player's progress in one dream.
struct Dream {
    std::string ID;
    int lvlRecord = 0;  // deepest floor reached
    bool firstPass = false;

    SAVED_FIELDS(ID, lvlRecord, firstPass);

    Dream() = default;
    explicit Dream(std::string_view id) : ID(id) {}
};
