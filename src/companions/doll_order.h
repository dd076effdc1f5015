#pragma once

#include <string>
#include <vector>

#include "core/records/item.h"
#include "core/records/record.h"

// "Doll_5" for "Clip_Doll_5".
std::string DollOfClip(const Item& clip);

namespace DataManager {

// Rarest first; dolls of one rarity keep their order.
void SortDolls();
// The same for doll clips, by the doll that each id names ("Clip_Doll_5").
void SortDolls(std::vector<Ref<Item>>& clips);

}  // namespace DataManager
