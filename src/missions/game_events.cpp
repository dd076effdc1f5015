/*
 * Translates each reported deed into what its listeners expect: an event with a place and a target
 * for routines, a bare event name for achievements and quests, and an amount for the current
 * mission. Mission progress gathers in `curMission->feed`, and only when the goal matches.
 * RunStarted sets `inMissionDungeon`, which FloorEntered and DreamFinished read, so it has to come
 * first in a run.
 */
#include "missions/game_events.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/notices.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "missions/achievements.h"
#include "missions/mission_catalogue.h"
#include "missions/quests.h"
#include "missions/routines.h"

namespace {

const GameManager::Data& Game() { return GameManager::data(); }

// Looked up afresh on each call, so a change of mission takes effect at once. With no mission the
// goal is None, which no report here feeds.
const MissionRow& Mission() { return MissionManager::Current(); }

void ReportInDream(const std::string& event, const std::string& target) {
    RoutineManager::ReceiveEvent(event, Game().dreamID, target);
}

// For deeds that belong to no particular dream; the place is then `kAny`.
void ReportAnywhere(const std::string& event, const std::string& target) {
    RoutineManager::ReceiveEvent(event, kAny, target);
}

/// Counts toward the mission only if this is what it asks for.
void FeedMission(MissionGoal goal, double amount = 1) {
    if (Mission().goal == goal) Game().curMission->feed += amount;
}

void FeedForgeMission(const std::string& kind, int amount) {
    // The subject must match as well as the goal: a demand of "Equip/3" counts forged equipment
    // and ignores forged items.
    if (Mission().demand.subject == kind) FeedMission(MissionGoal::Forge, amount);
}

// The parameter is a list parted by semicolons, or "ALL" for every monster in the mission's dream.
// With "a;b", only "a" and "b" count.
bool IsMissionPrey(const std::string& monster_id) {
    if (Game().dreamID != Mission().location) return false;
    const std::vector<std::string> wanted = Split(Mission().parameter, ";");
    return Mission().parameter == "ALL" || std::ranges::find(wanted, monster_id) != wanted.end();
}

void PlayHalfwayDialogue() {
    // Only an exact floor matches: a dialogue stored under 3 starts on floor 3 and not on 4.
    const auto dialogue = Mission().halfway_dialogues.find(Game().dreamlvl);
    if (dialogue != Mission().halfway_dialogues.end()) ConversationManager::StartConversation(dialogue->second);
}

}  // namespace

namespace GameEvents {

void RunStarted() {
    // The test for an empty location keeps a mission without one from matching an empty dream id.
    GameManager::data().inMissionDungeon = !Mission().location.empty() && Mission().location == Game().dreamID;
}

void FloorEntered() {
    if (Game().inMissionDungeon) PlayHalfwayDialogue();
    AchieveManager::ReceiveEvent("EnterDungeonLvl");
    ReportInDream("EnterDungeon", NumberText(Game().dreamlvl));
}

void MonsterFell(const std::string& monster_id, bool boss) {
    ReportInDream("KillMonster", monster_id);
    // A boss is reported twice, as a monster and as a boss, so it also counts toward goals for
    // plain kills.
    if (boss) ReportInDream("KillBoss", monster_id);
    FeedMission(MissionGoal::Kill_Monster);
    // A mission has a single goal, so at most one of these two calls adds to it. Kill_Monster
    // accepts any monster in any dream.
    if (IsMissionPrey(monster_id)) FeedMission(MissionGoal::Kill_MonsterSP);
    QuestManager::RecordEvent("Kill_Monster");
    if (boss) QuestManager::RecordEvent("Kill_Boss");
}

void ChestOpened() {
    ReportInDream("OpenBox", NumberText(Game().curHard));
    QuestManager::RecordEvent("Open_Box");
}

void CursedChestOpened() { QuestManager::RecordEvent("Open_EvilBox"); }

void DefenceUsed() { ReportInDream("UseSkill", "Skill_Defence"); }

void DreamFinished() {
    // A clear that the story asked for counts for the story alone.
    if (Game().inMissionDungeon && Mission().goal == MissionGoal::Clear_Dungeon) {
        FeedMission(MissionGoal::Clear_Dungeon);
        return;
    }
    AchieveManager::ReceiveEvent("FinishDungeon");
    ReportInDream("FinishDungeon", NumberText(Game().curHard));
}

void EquipLevelGained(const Equipment& piece) {
    // For a demand with grade 5, reaching level 4 adds nothing and reaching level 5 adds one. A
    // parameter that is no number reads as -1.
    if (piece.E_pos == Mission().ParameterNumber() && piece.E_level >= Mission().demand.Grade()) {
        FeedMission(MissionGoal::Equip_LvlUp);
    }
}

void EquipStarGained(const Equipment& piece) { ReportAnywhere("GetEquipStar", NumberText(piece.E_Star)); }

void HeroLevelGained(int new_level) { ReportAnywhere("HeroLvl", NumberText(new_level)); }

void TalentLearned(const std::string& talent_id) {
    ReportAnywhere("GetTalent", talent_id);
    FeedMission(MissionGoal::Get_Talent);
}

void ItemForged() {
    ReportAnywhere("ItemCompose", "Item");
    FeedForgeMission("Item", 1);
}

void EquipForged(const Equipment& piece) {
    ReportAnywhere("ItemCompose", "Equip");
    ReportAnywhere("GetEquipRare", NumberText(piece.E_Class));
    FeedForgeMission("Equip", 1);
}

void ForgedEquipDoubled(const Equipment& piece) { ReportAnywhere("GetEquipRare", NumberText(piece.E_Class)); }

// Adds the whole batch to the mission at once; routines are not told.
void EquipSmithed(int count) { FeedForgeMission("Equip", count); }

void ItemUsedAtHome(const std::string& item_id) { RoutineManager::ReceiveEvent("ItemUse", "Home", item_id); }

void ItemUsedInDungeon(const std::string& item_id) { RoutineManager::ReceiveEvent("ItemUse", "Dungeon", item_id); }

void CompanionFed(double level) {
    ReportAnywhere("CatLvl", NumberText(level));
    ReportAnywhere("CatFeed", kAny);
}

void ClipsDrawn(const std::string& kind) {
    // Adds one per call. The kind only has to occur somewhere in the character text.
    if (Contains(Mission().character, kind)) FeedMission(MissionGoal::Lotter);
}

}  // namespace GameEvents
