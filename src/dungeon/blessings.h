// The boons of a run: their table, the draw of the offers, and what taking one does.
#pragma once

#include <string>
#include <vector>

#include "core/records/bless.h"

namespace BlessManager {

// The values of `Bless::type`. Any other value is a lasting blessing too.
inline constexpr int kInstant = 0;
inline constexpr int kLasting = -1;
inline constexpr int kScroll = -2;

void Init();

// For an id the table lacks the texts are "Null", the hero levels −1 and the other numbers 0.
std::string GetName(const std::string& id);
std::string GetDes(const std::string& id);
/// The word for its kind: blessing or scroll.
std::string GetTag(const std::string& id);
int GetType(const std::string& id);
/// Whether it can be offered again after being taken.
bool GetRepeat(const std::string& id);
/// The companion level from which it is offered; 0 for never.
int GetUnlockLvl(const std::string& id);
int GetMinEmergeLvl(const std::string& id);
int GetMaxEmergeLvl(const std::string& id);
int GetWeight(const std::string& id);

/// New records of what a run may offer at this companion level, in table order.
std::vector<Ref<Bless>> GetUnlockBlessList(int companion_level);
/// New records of everything that is ever offered, by unlock level.
std::vector<Ref<Bless>> Get_all_bless_list();

/// Grants a blessing to the run. A scroll blessing puts `scroll_count` scrolls into the bag.
void AddBless(Ref<Bless> bless, int scroll_count = 1);

}  // namespace BlessManager

namespace GameManager {

/// Draws up to `count` different blessings that suit the run hero's level.
std::vector<Ref<Bless>> BlessToOffer(int count);

}  // namespace GameManager
