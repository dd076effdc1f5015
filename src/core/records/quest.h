#pragma once

#include <string>
#include <string_view>

#include "core/records/record.h"

// A story mission or a commission in progress.
struct Quest {
    std::string ID;
    double feed = 0;  // progress toward the goal
    std::string employer;
    int dunLvlRecord = 0;
    int randomPoint = 0;  // a commission's map point, -1 for none
    double dyDiff = 0;

    SAVED_FIELDS(ID, feed, employer, dunLvlRecord, randomPoint, dyDiff);

    Quest() = default;
    explicit Quest(std::string_view id) : ID(id), employer("Doll_0"), randomPoint(-1) {}
};
