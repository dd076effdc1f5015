// The story's chain of missions, "Mission_0" onwards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/named_enum.h"
#include "economy/goods.h"
#include "missions/demand.h"

/// What a mission asks for. Each is named as the table writes it.
NAMED_ENUM(MissionGoal, None, Kill_Monster, Kill_MonsterSP, Active_Skill, Lotter, Clear_Dungeon, Equip_LvlUp, Forge,
           Reach_DungeonFloor, LvlUp, Get_Talent, Wear_Equip_Star, Have_Item, Monster_Item, Boss_Item, Clear_Area);

struct MissionRow {
    std::string name;
    /// For the goals that have no sentence of their own.
    std::string goal_text_chinese;
    std::string goal_text_english;
    int type = 0;
    /// Whom the goal is about: "Cat", "Doll", "Hero/" or "HeroStart/" and a class; for draws, "hero" or "doll".
    std::string character;
    std::string event;
    MissionGoal goal = MissionGoal::None;
    /// A dream id.
    std::string location;
    Demand demand;
    /// A slot, a drop chance in percent, a list of monsters or a difficulty, as the goal has it.
    std::string parameter;
    std::vector<Reward> rewards;
    std::string start_dialogue;
    std::string finish_dialogue;
    /// By floor.
    std::map<int, std::string> halfway_dialogues;

    /// The parameter as a slot or a difficulty; -1 when it is no whole number.
    int ParameterNumber() const;
};

namespace MissionManager {

void Init();
const Catalogue<MissionRow>& dataDict();
std::string MissionId(int index);
/// The row of the mission in progress; with none, a blank row whose goal is `MissionGoal::None`.
const MissionRow& Current();

/// These answer an unknown id with the id itself.
std::string GetMissonName(const std::string& id);
std::string GetEvent(const std::string& id);
std::string GetLocation(const std::string& id);
std::string GetDemand(const std::string& id);
std::string GetCharactor(const std::string& id);
std::string GetParameter(const std::string& id);
/// The goal as a sentence.
std::string GetDes(const std::string& id);

/// These answer an unknown id with nothing.
int GetType(const std::string& id);
std::vector<Reward> GetMissonRewardData(const std::string& id);
std::string GetStartDialog(const std::string& id);
std::string GetFinishDialog(const std::string& id);
std::map<int, std::string> GetHalfwayDialogDict(const std::string& id);

}  // namespace MissionManager
