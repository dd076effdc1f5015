#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constant.h"
#include "core/records/buff.h"
#include "core/records/record.h"
#include "core/records/skill.h"

// Body positions: weapon, off-hand weapon, helmet, clothes, shoes.
inline constexpr int kEquipSlots = 5;

// One attribute line of a piece of equipment.
struct Attr {
    std::string name;
    AttrType id{};
    double num = 0;     // the rolled value at level 1 and star 0
    std::string range;  // "low-high"

    SAVED_FIELDS(name, id, num, range);

    // The line's attribute indexes the five attributes.
    bool IsSound() const { return static_cast<int>(id) >= 0 && static_cast<int>(id) < EnumCount<AttrType>(); }

    // Whether this is one of the five lines that stand for the piece's runestones instead of a roll.
    bool IsRunestoneLine() const;
};

struct Equipment {
    std::string ID;
    int E_pos = 0;
    int E_Star = 0;
    int E_level = 0;
    int E_Class = 0;  // rarity, 1 to 5
    // What runestones have added, and how many were used.
    float E_AddStr = 0;
    float E_AddHel = 0;
    float E_AddSpi = 0;
    float E_AddLuc = 0;
    float E_AddDex = 0;
    float E_AddTimesCurrent = 0;
    double Shield = 0;
    double E_exp = 0;
    ElementTag E_tag = ElementTag::None;
    int group = 0;
    std::vector<Attr> E_AttributeList;
    std::vector<Ref<Buff>> E_BuffList;
    std::vector<Ref<SkillEntry>> skillEntries;
    bool MadeInDun = false;
    bool Pin = false;
    bool newdot = false;

    SAVED_FIELDS(ID, E_pos, E_Star, E_level, E_Class, E_AddStr, E_AddHel, E_AddSpi, E_AddLuc, E_AddDex,
                 E_AddTimesCurrent, Shield, E_exp, E_tag, group, E_AttributeList, E_BuffList, skillEntries, MadeInDun,
                 Pin, newdot);

    Equipment() = default;
    explicit Equipment(std::string_view id) : ID(id), E_level(1), E_Class(1) {}

    // A second piece without this one's runestones and roll ranges. It has its own effects but shares the skill
    // entries.
    Ref<Equipment> Copy() const;
    bool IsSound() const;
};
