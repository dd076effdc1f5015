/*
 * Computes growth costs, experience needs and level caps from fixed formulas and tables, mostly
 * for the hero that CurHero returns. The functions that add experience read the need for the
 * present level, stop at it and report through a toast. They change the shared player record in
 * place.
 */
#include "core/progression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace DataManager {
namespace {

constexpr int kLevelsPerClipCost = 5;
constexpr int kSoulExpPerLevel = 50;
constexpr int kRunLevelsPerLevel = 5;

constexpr std::array kMaxLevelByClass = {40, 80, 120, 200, 500};
constexpr int kMaxLevelOfOtherClasses = 100;
constexpr int kMemoryExchangeClasses = 4;

// By class, then by present star. The last row serves all later classes.
constexpr std::array<std::array<int, 5>, 5> kStarUpClips = {{
    {18, 9, 18, 36, 72},
    {24, 12, 24, 48, 96},
    {32, 16, 32, 64, 128},
    {40, 20, 40, 80, 160},
    {50, 25, 50, 100, 200},
}};

// Clamps the index to the table's ends, so a class or star beyond the table takes the nearest row
// or column.
const auto& Nearest(const auto& table, int index) {
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

// Grows by 13 percent a level on top of a flat 500: level 1 costs 500 + 113 = 613.
double LevelUpCost(double level) { return Round(500 + std::pow(1.13, level) * 100); }

int MaxLevelOf(int hero_class) {
    // A negative class turns into a huge index here and so gets the cap for other classes.
    const auto index = static_cast<std::size_t>(hero_class);
    return index < kMaxLevelByClass.size() ? kMaxLevelByClass[index] : kMaxLevelOfOtherClasses;
}

void AddSmithExp(int& exp, int need, int amount, std::string_view gained_key, std::string_view full_key) {
    // Filling the bar exactly does not count as overflow: at 50 of 60, a gain of 10 shows the
    // normal toast, while 11 stops at 60 and shows the full one. Comparing with the room left also
    // avoids adding a large amount to exp first.
    const bool overflows = amount > need - exp;
    exp = overflows ? need : exp + amount;
    GameManager::SaveGame();
    ViewManager::PopUpMessage(overflows ? Language::Get(full_key)
                                        : Language::Get(gained_key) + " +" + NumberText(amount));
}

}  // namespace

double GetCostForLvlUpHero() { return LevelUpCost(CurHero().Level); }

double GetCostForLvlUpDoll(double level) { return LevelUpCost(level); }

int GetCostOfFragmentForLvlUpHero() {
    const int level = CurHero().Level;
    // Clips are due only at every fifth level: level 10 costs 2, level 11 none.
    return level % kLevelsPerClipCost == 0 ? level / kLevelsPerClipCost : 0;
}

double GetCostForEquipmentConsume1(const Equipment& equip) {
    // The sum is taken in 64 bits because the last step alone passes the int range from level
    // 7200. Integer division makes the steps: level 25 costs 2500 + 6000 + 0 + 100 = 8600.
    const std::int64_t level = equip.E_level;
    const std::int64_t cost = 100 * level + 3000 * (level / 10) + 30'000'000 * (level / 100) + 100;
    return static_cast<double>(cost);
}

// Stars count from 1 and columns from 0. A class 0 hero at star 2 pays 9, and class 7 at star 6
// pays 200.
int GetClipNumForStarUp() { return Nearest(Nearest(kStarUpClips, CurHero().HeroClass), CurHero().Star - 1); }

double Get_ExpNeed_soul_lvl(int level) { return static_cast<double>(level) * kSoulExpPerLevel; }

int Get_ExpNeed_EquipSmith_lvl(int level) { return 10 * level + 50; }

int Get_ExpNeed_ItemSmith_lvl(int level) { return 15 * level + 80; }

void Add_soul_exp(double amount) {
    HeroData& hero = CurHero();
    const double cap = Get_ExpNeed_soul_lvl(hero.Level);
    // Fractions of the gain are dropped before the cap applies: at level 3, 140 plus 12.7 makes
    // 152 and is cut to 150.
    hero.EXP = std::min(hero.EXP + std::floor(amount), cap);
    if (hero.EXP >= cap) ViewManager::PopUpMessage(Language::GetWithCommas("soul_exp_full"));
}

void Add_Equip_smith_exp(int amount) {
    HeroData& hero = CurHero();
    // At the top smithing level the gain is dropped with no toast and no save.
    if (hero.EquipSmithLvl >= EquipSmithMaxLvl) return;
    AddSmithExp(hero.EquipSmithExp, Get_ExpNeed_EquipSmith_lvl(hero.EquipSmithLvl), amount, "info_239", "info_240");
}

void Add_Item_smith_exp(int amount) {
    HeroData& hero = CurHero();
    if (hero.ItemSmithLvl >= ItemSmithMaxLvl) return;
    AddSmithExp(hero.ItemSmithExp, Get_ExpNeed_ItemSmith_lvl(hero.ItemSmithLvl), amount, "info_241", "info_242");
}

int GetHeroMaxLvl() { return MaxLevelOf(CurHero().HeroClass); }

int GetMaxHeroLvlInDungeon() { return CurHero().Level * kRunLevelsPerLevel; }

double Get_highest_hero_lvl() {
    int highest = 0;
    for (const Ref<HeroData>& hero : data().heroList) highest = std::max(highest, hero->Level);
    return highest;
}

bool CanOpenMemoryTrans() {
    const auto counts = [](const Ref<HeroData>& hero) {
        return hero->HeroClass >= 0 && hero->HeroClass < kMemoryExchangeClasses &&
               hero->Level >= MaxLevelOf(hero->HeroClass);
    };
    // Classes 0 to 3 must stand at 40, 80, 120 and 200; later classes do not count, whatever their
    // level.
    return std::ranges::count_if(data().heroList, counts) == kMemoryExchangeClasses;
}

}  // namespace DataManager
