#pragma once

#include <string>
#include <string_view>

#include "core/records/record.h"

// A blessing held in a run.
struct Bless {
    std::string ID;
    int type = 0;
    int num = 0;  // a counter that some blessings keep

    SAVED_FIELDS(ID, type, num);

    Bless() = default;
    Bless(std::string_view id, int bless_type) : ID(id), type(bless_type) {}
};
