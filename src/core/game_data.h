#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/records/item.h"
#include "core/records/quest.h"
#include "core/records/record.h"
#include "engine/base/clock.h"

namespace GameManager {

inline constexpr std::string_view kDataVersion = "D1.15.7";
inline constexpr std::string_view kUnbegunVersion = "0";

inline constexpr int kSupplySlots = 4;
inline constexpr int kDailyEnergyAds = 5;
inline constexpr int kDailyEnergyPurchases = 3;
inline constexpr int kDailyCampfireAds = 3;

// The game's progress.
struct Data {
    std::string VERSION{kUnbegunVersion};
    int areaNo = 0;
    std::string dreamID;
    int dreamlvl = 0;  // the chosen start floor, then the current floor
    int curHard = 0;   // 0 to 3
    bool autoBattle = false;
    std::array<Ref<Item>, kSupplySlots> supplyItemList;
    // Counters of the current run.
    int monsterKilled = 0;
    double damageDeal = 0;
    int numOfDunExchange = 0;
    int lvlPassed = 0;
    int eliteLvl = 0;
    // The day of the last daily refresh, and what is left of today's allowances.
    std::string LastLoginTime;
    int EneryNumOfFreeAd = kDailyEnergyAds;
    int EneryNumOfDiamond = kDailyEnergyPurchases;
    int FireNumOfFreeAd = kDailyCampfireAds;
    int RefreshFreeAdTime = 0;               // market refreshes in the current run
    Ref<Quest> curMission = New<Quest>("");  // never null; its id is empty between missions
    bool inMissionDungeon = false;
    int missionIndex = 0;
    bool inQuestDungeon = false;
    std::string toturIndex = "init";   // where the tutorial resumes
    DateTime GameTime = Clock::Now();  // energy refills have been granted up to here

    SAVED_FIELDS(VERSION, areaNo, dreamID, dreamlvl, curHard, autoBattle, supplyItemList, monsterKilled, damageDeal,
                 numOfDunExchange, lvlPassed, eliteLvl, LastLoginTime, EneryNumOfFreeAd, EneryNumOfDiamond,
                 FireNumOfFreeAd, RefreshFreeAdTime, curMission, inMissionDungeon, missionIndex, inQuestDungeon,
                 toturIndex, GameTime);

    bool IsSound() const { return curMission != nullptr; }
};

Data& data();

struct Flags {
    bool Debug_Mode = false;
    bool ForceRequireSignIn = false;  // the start button signs in first
    bool No_Ads = false;
    bool IsOverseas = true;  // some portraits have an "_en" variant
    bool IsLoggingInAtStart = false;
};

Flags& flags();

// Loads the record; false, with a fresh one in its place, when the file is missing, empty or damaged.
bool LoadData();
// Saves every record. The files are written together at the end of the frame, as the records then stand.
void SaveGame();

}  // namespace GameManager
