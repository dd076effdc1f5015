/*
 * Derives limits and starting values from the companion's level. Most count how many listed levels
 * have been reached, while the smiths and the carried items follow the level directly up to a cap.
 */
#include "companions/companion_gates.h"

#include <algorithm>
#include <initializer_list>

#include "companions/orvulan.h"
#include "core/progression.h"
#include "engine/base/numbers.h"

namespace DataManager {
namespace {

constexpr double kMostCarriedItems = 60;

double CompanionLevel() { return OrvulanManager::data().Level; }

// Reaching a level exactly counts: at level 10 the gamble list gives 2, so `GetMaxGambleTime`
// answers 3.
int LevelsReached(std::initializer_list<int> levels, double reached = CompanionLevel()) {
    return static_cast<int>(std::ranges::count_if(levels, [reached](int level) { return reached >= level; }));
}

}  // namespace

int GetCurEquipSmithMaxLvl() { return std::min(ToInt(CompanionLevel()), EquipSmithMaxLvl); }

int GetCurItemSmithMaxLvl() { return std::min(ToInt(CompanionLevel()), ItemSmithMaxLvl); }

int GetMaxGambleTime() { return 1 + LevelsReached({5, 10, 13, 16, 18, 25, 31}); }

int GetStartedSan() { return StartedSanAt(CompanionLevel()); }

// Takes the level as an argument, so other levels can be asked about too. Level 22 gives 15 + 5 *
// 2 = 25.
int StartedSanAt(double cat_level) { return 15 + 5 * LevelsReached({19, 22, 27}, cat_level); }

// Level 4 allows 3 items, and the cap of 60 is reached at level 118.
int GetCarryItemNumber() { return ToInt(std::clamp(1 + 0.5 * CompanionLevel(), 1.0, kMostCarriedItems)); }

int GetStartedItemNum() { return 1 + LevelsReached({9, 12, 15}); }

}  // namespace DataManager
