// The bonuses for wearing a helmet, clothes and shoes of one set.
#pragma once

#include <string>

#include "core/constant.h"

namespace EquipGroupManager {

void Init();

/// "Null" for an unknown set.
std::string GetName(const std::string& id);
/// "Fixed" for flat bonuses; any other text means percentages.
std::string GetNumType(const std::string& id);
/// What the set adds to a combat stat whose value without it is `input`.
double GetBonus(const std::string& id, StatType stat, double input);
/// All the set's bonuses as one sentence; empty for an unknown set or one without a bonus.
std::string GetDes(const std::string& id);

}  // namespace EquipGroupManager
