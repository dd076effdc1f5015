#pragma once

#include "core/constant.h"
#include "core/records/record.h"

struct Skill {
    SkillType id{};
    double mpCost = 0;
    int level = 0;
    int coolDownTime = 0;
    int coolDownLeft = 0;
    bool isTemp = false;  // learned from a scroll, for this run only

    SAVED_FIELDS(id, mpCost, level, coolDownTime, coolDownLeft, isTemp);

    Skill() = default;
    Skill(SkillType type, double mp_cost, int cooldown) : id(type), mpCost(mp_cost), level(1), coolDownTime(cooldown) {}

    Ref<Skill> Copy() const { return New<Skill>(*this); }
};

// A skill granted by a piece of equipment, `num` times over.
struct SkillEntry {
    SkillType id{};
    int num = 0;

    SAVED_FIELDS(id, num);
};
