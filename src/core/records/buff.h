#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constant.h"
#include "core/records/record.h"

// A timed effect on a fighter, a piece of equipment or a dream item.
struct Buff {
    std::string name;
    BuffType id{};
    int roundsLeft = 0;  // -1 lasts to the end of the fight
    double num = 0;
    double chance = 0;  // percent
    bool show = false;
    std::string des;
    // What the buff's raise added to each statistic, by StatType, so that its end takes back exactly that. Empty
    // for a buff that raised none, and for one saved before these were kept.
    std::vector<double> gains;

    SAVED_FIELDS(name, id, roundsLeft, num, chance, show, des, gains);

    bool IsSound() const { return gains.empty() || std::ssize(gains) == EnumCount<StatType>(); }

    Buff() = default;
    Buff(std::string_view buff_name, BuffType type, int rounds)
        : name(buff_name), id(type), roundsLeft(rounds), chance(100), show(true) {}

    Ref<Buff> Copy() const { return New<Buff>(*this); }
};
