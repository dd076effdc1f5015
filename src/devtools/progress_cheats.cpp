/*
 * Writes levels, stars, workshop progress, missions and cleared dreams straight into the game's
 * records. Small helpers pair a change with its save, and many of the public functions only choose
 * the field and the value for them. `AddHeroLvl` and `FinishAllQuest` hold no save call of their
 * own.
 */
#include "devtools/progress_cheats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "dungeon/preparation/dream_choice.h"
#include "items/inventory.h"
#include "missions/quest_catalogue.h"
#include "missions/quests.h"
#include "missions/story.h"

namespace {

using DungeonManager::DreamId;
using DungeonManager::kMapDreams;

constexpr int kEarlyDreams = 18;
constexpr size_t kAllDifficulties = 6;
constexpr int kQuestLeap = 100;
constexpr std::array<std::string_view, 5> kCountedEvents = {"Kill_Boss", "Kill_Monster", "Open_Box", "Open_EvilBox",
                                                            "Clear_Dungeon"};

// Sets both marks of a cleared dream together. The record goes one past the last floor: with a
// maximum of 10 it becomes 11. Taking the mark away puts it back to 0.
void SetCleared(int number, bool cleared) {
    Dream& dream = DataManager::GetDream(DreamId(number));
    dream.firstPass = cleared;
    dream.lvlRecord = cleared ? DungeonManager::GetMaxFloorOfDungeon(DreamId(number)) + 1 : 0;
}

void SetFirstDreamsCleared(int count, bool cleared) {
    for (int number = 0; number < count; ++number) SetCleared(number, cleared);
    GameManager::SaveGame();
}

template <class Level>
void RaiseUpToTheCat(Level& level, int levels) {
    // The fraction of the old level is dropped before adding: 3.7 plus 5 gives 8, and a cat at
    // level 7 holds it to 7. A level already above the cat's comes down to it.
    level = static_cast<Level>(std::min(std::floor(level) + levels, OrvulanManager::data().Level));
    DataManager::SaveData();
}

void SetStar(int& star, int to) {
    star = to;
    DataManager::SaveData();
}

void ResetWorkshop(int& level, int& exp) {
    level = 1;
    exp = 0;
    GameManager::SaveGame();
}

}  // namespace

namespace GameManager {

using DataManager::CurHero;

// Hands over all the experience that the current level needs, without counting what is already
// there.
void AddCatLvl() { OrvulanManager::AddExp(OrvulanManager::Exp_need_for_lvl(OrvulanManager::data().Level)); }

void AddHeroLvl() {
    ++CurHero().Level;
    ++CurHero().TalentPoint;
}

void ResetOrvulanLvl() {
    OrvulanManager::data() = {};
    OrvulanManager::SaveData();
}

void ResetHeroLvl() {
    CurHero() = {};
    DataManager::SaveData();
}

void ChangeHeroStar(int star) { SetStar(CurHero().Star, star); }

void AddDollLvl(Doll& doll, int levels) { RaiseUpToTheCat(doll.lvl, levels); }

void AddEquipLvl(Equipment& equip, int levels) { RaiseUpToTheCat(equip.E_level, levels); }

void ChangeDollStar(Doll& doll, int star) { SetStar(doll.star, star); }

void ChangeEquipStar(Equipment& equip, int star) { SetStar(equip.E_Star, star); }

void ResetSmithLevel() { ResetWorkshop(CurHero().EquipSmithLvl, CurHero().EquipSmithExp); }

void ResetItemSmithLevel() { ResetWorkshop(CurHero().ItemSmithLvl, CurHero().ItemSmithExp); }

void FinishMissionNow() {
    if (!data().curMission->ID.empty()) FinishMission();
}

void FinishAllQuest() {
    for (const Ref<Quest>& quest : QuestManager::data().questList) {
        const QuestRow& row = QuestManager::dataDict()[quest->ID];
        // Progress is added, not set: 3 becomes 103. A quest with any other event, `Collect_Item`
        // apart, stays as it is.
        if (std::ranges::count(kCountedEvents, row.event) > 0) quest->feed += kQuestLeap;
        if (row.event == "Collect_Item") DataManager::AddItem(row.demand.Stack());
    }
}

void UnlockAllDiff() {
    std::vector<int>& areas = DataManager::data().unlockArea;
    // Grows the list to six entries, the new ones zero, but never shortens a longer one.
    areas.resize(std::max(areas.size(), kAllDifficulties));
    SaveGame();
}

void UnlockAllMap() { SetFirstDreamsCleared(kEarlyDreams, true); }

void ClearUnlockAllMap() { SetFirstDreamsCleared(kEarlyDreams, false); }

}  // namespace GameManager

namespace ZrDebugItem {

void ResetMissions() {
    // A fresh quest object and not a null one, because `FinishMissionNow` reads its ID without
    // asking.
    GameManager::data().curMission = New<Quest>("");
    GameManager::data().missionIndex = 0;
    GameManager::SaveGame();
}

void ResetMapDungeons() { SetFirstDreamsCleared(kMapDreams, false); }

void UnlockNextMapDungeon() {
    int number = 0;
    while (number < kMapDreams && DataManager::GetDream(DreamId(number)).firstPass) ++number;
    // With dreams 0 and 1 passed, this clears dream 2. With all of them passed, `number` equals
    // `kMapDreams` and no dream is changed.
    if (number < kMapDreams) SetCleared(number, true);
    GameManager::SaveGame();
}

void UnlockAllMapDungeon() { SetFirstDreamsCleared(kMapDreams, true); }

}  // namespace ZrDebugItem
