/*
 * Defines the saved record of a doll; one made from an id starts at level, star and skill level 1.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/records/record.h"

inline constexpr int kDollTeamSize = 6;

// One owned doll.
struct Doll {
    std::string ID;
    double lvl = 0;
    double exp = 0;
    int star = 0;
    int skill_lvl = 0;
    int favour = 0;

    SAVED_FIELDS(ID, lvl, exp, star, skill_lvl, favour);

    Doll() = default;
    explicit Doll(std::string_view id) : ID(id), lvl(1), star(1), skill_lvl(1) {}
};
