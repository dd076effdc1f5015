/*
 * Reads the equipment sets from a table and answers what a set is called, what it adds and how to
 * describe it. Init must run first, as the other functions look sets up in the catalogue it fills.
 * A set has one number type for all its bonuses, which decides both the arithmetic in GetBonus and
 * the percent sign in GetDes.
 */
#include "heroes/equip_sets.h"

#include <algorithm>
#include <vector>

#include "core/catalogue.h"
#include "core/language.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace {

constexpr char kFixed[] = "Fixed";

/// A column for each `StatType` follows the number type.
enum class Col { Name, NumberType, FirstBonus };

struct SetBonus {
    StatType stat;
    double amount;
    std::string text;
};

struct EquipSet {
    std::string name;
    std::string number_type = kFixed;
    std::vector<SetBonus> bonuses;

    bool IsFlat() const { return number_type == kFixed; }
};

Catalogue<EquipSet>& Sets() { return AppState<Catalogue<EquipSet>>(); }

EquipSet ReadSet(const Row& row) {
    EquipSet set{row.Text(Col::Name), row.Text(Col::NumberType), {}};
    for (int stat = 0; stat < EnumCount<StatType>(); ++stat) {
        // The enum value is the column offset, so reordering StatType changes what each column
        // means. A stat whose cell is missing gets no entry, and GetBonus then returns 0.
        const Column column = Column(Col::FirstBonus) + stat;
        if (row.Has(column)) set.bonuses.push_back({static_cast<StatType>(stat), row.Double(column), row.Text(column)});
    }
    return set;
}

}  // namespace

namespace EquipGroupManager {

void Init() { Sets() = {"CSV/EquipGroup", ReadSet}; }

std::string GetName(const std::string& id) {
    const EquipSet* set = Sets().Find(id);
    return set ? RowText(set->name, id + "_0") : "Null";
}

std::string GetNumType(const std::string& id) { return Sets()[id].number_type; }

double GetBonus(const std::string& id, StatType stat, double input) {
    const EquipSet& set = Sets()[id];
    const auto bonus = std::ranges::find(set.bonuses, stat, &SetBonus::stat);
    if (bonus == set.bonuses.end()) return 0;
    // An amount of 10 on an input of 250 adds 10 in a flat set and 25 in a percentage set.
    return set.IsFlat() ? bonus->amount : bonus->amount * input * 0.01;
}

std::string GetDes(const std::string& id) {
    const EquipSet& set = Sets()[id];
    std::vector<std::string> phrases;
    for (const SetBonus& bonus : set.bonuses) {
        phrases.push_back(Language::Get("sta_" + EnumName(bonus.stat)) + "+" + bonus.text + (set.IsFlat() ? "" : "%"));
    }
    // Each language its own commas and full stop, so that English gets its blanks.
    const bool english = Language::IsEnglish();
    return phrases.empty() ? "" : Join(phrases, english ? ", " : "，") + (english ? "." : "。");
}

}  // namespace EquipGroupManager
