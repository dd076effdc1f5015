/*
 * Reads the mission table into typed rows and answers questions about them by id. ReadMission runs
 * for each row and splits the packed cells; the getters then look rows up in the catalogue held by
 * the app state, so Init must come first. Goal texts are not stored as sentences: GetDes builds
 * them when asked, in the current language, and falls back on the table's own wording when
 * BuiltSentence has none.
 */
#include "missions/mission_catalogue.h"

#include <array>
#include <optional>

#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/dreams.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "items/item_catalogue.h"

namespace {

/// The text keys of the body slots.
constexpr std::array kEquipNames{"武器", "副武器", "头盔", "衣服", "鞋子"};

// The values are column positions, so the order must follow the table. They run from 0 to 11, and
// GoalEnglish skips column 12.
enum class Col {
    Name,
    GoalChinese,
    Type,
    Character,
    Event,
    Location,
    Demand,
    Parameter,
    Rewards,
    StartDialogue,
    FinishDialogue,
    HalfwayDialogues,
    GoalEnglish = 13,
};

MissionRow ReadMission(const Row& row) {
    MissionRow mission;
    mission.name = row.Text(Col::Name);
    mission.goal_text_chinese = row.Text(Col::GoalChinese);
    mission.goal_text_english = row.Text(Col::GoalEnglish);
    mission.type = row.Int(Col::Type);
    mission.character = row.Text(Col::Character);
    mission.event = row.Text(Col::Event);
    // An event that names no known goal becomes None, while `event` keeps the text as written.
    // Such a mission gets its wording from the table.
    mission.goal = ParseEnum<MissionGoal>(mission.event).value_or(MissionGoal::None);
    // Only the part before the slash is kept.
    mission.location = CutAt(row.Text(Col::Location), '/').before;
    mission.demand = Demand::Read(row, Col::Demand);
    mission.parameter = row.Text(Col::Parameter);
    mission.rewards = ReadRewards(row, Col::Rewards);
    mission.start_dialogue = row.Text(Col::StartDialogue);
    mission.finish_dialogue = row.Text(Col::FinishDialogue);
    // A cell of "3@a+5@b" gives dialogue "a" on floor 3 and "b" on floor 5. If a floor occurs
    // twice, the later entry replaces the earlier one.
    for (const std::string& entry : row.List(Col::HalfwayDialogues, '+')) {
        const auto [floor, dialogue] = CutAt(entry, '@');
        mission.halfway_dialogues[row.ToInt(floor)] = dialogue;
    }
    return mission;
}

// The member pointer picks the text field, so the getters below share one lookup and one answer
// for unknown ids.
std::string FieldOrId(const std::string& id, std::string MissionRow::*field) {
    const MissionRow* row = MissionManager::dataDict().Find(id);
    return row ? row->*field : id;
}

std::string Sentence(std::string_view key, const auto&... args) { return Format(Language::Get(key), args...); }

std::string SlotName(const MissionRow& mission) {
    const int slot = mission.ParameterNumber();
    // Slots run from 0 to 4: a parameter of 2 gives the third name. Anything else, including the
    // -1 for a parameter that is no number, shows the parameter as written.
    return slot >= 0 && slot < std::ssize(kEquipNames) ? Language::Get(kEquipNames[slot]) : mission.parameter;
}

std::string ClearDreamSentence(const std::string& dream) {
    // The id counts as numbered if a whole number of 0 or more is left without "Dungeon_":
    // "Dungeon_3" leaves 3, while an id with a word there gives -1.
    const bool numbered = ParseInt(ReplaceAll(dream, "Dungeon_", "")).value_or(-1) >= 0;
    const std::string opening = numbered ? Language::Get("通过关卡-") + "-[" : Language::Get("通过关卡-[");
    return opening + DungeonManager::GetDunName(dream) + "]";
}

/// Nothing for a goal that the table has to put into words itself.
std::optional<std::string> BuiltSentence(const MissionRow& mission) {
    // Goals whose demand is a bare count put `demand.text` into the sentence; those with a subject
    // and a count use the parts, since the text would show the slash too.
    const Demand& demand = mission.demand;
    // Matches any part of the character text, with case. The shortened "oll" therefore accepts
    // both "Doll" and "doll".
    const auto about = [&](std::string_view whom) { return Contains(mission.character, whom); };
    switch (mission.goal) {
        case MissionGoal::Clear_Dungeon: return ClearDreamSentence(mission.location);
        case MissionGoal::Reach_DungeonFloor:
            return Sentence("到达梦境地牢[{0}]第{1}层", DungeonManager::GetDunName(mission.location), demand.text);
        case MissionGoal::LvlUp:
            if (about("Cat")) return Sentence("提升Orvulan等级至{0}", demand.text);
            // Only class 0 has a built sentence here; a character such as "Hero/1" falls through
            // to the table's wording. "HeroStart/0" does not contain "Hero/0", so it goes on to
            // the next test.
            if (about("Hero/0")) return Sentence("提升主角等级至{0}", demand.text);
            if (about("HeroStar")) return Sentence("提升主角星级至{0}", demand.text);
            if (about("oll")) return Sentence("提升守卫等级至{0}", demand.text);
            break;
        case MissionGoal::Get_Talent: return Sentence("使用{0}次天赋点数", demand.text);
        case MissionGoal::Equip_LvlUp: return Sentence("将{0}等级提升至{1}级", SlotName(mission), demand.subject);
        case MissionGoal::Kill_Monster: return Sentence("击败怪物{0}只", demand.text);
        case MissionGoal::Have_Item:
            return Sentence("收集道具[{0}]x{1}个", ItemManager::GetName(demand.subject), demand.count);
        case MissionGoal::Forge:
            if (Contains(demand.text, "Equip")) return Sentence("找Orvulan进行{0}次装备合成", demand.count);
            if (Contains(demand.text, "Item")) return Sentence("找Orvulan进行{0}次道具合成", demand.count);
            break;
        case MissionGoal::Wear_Equip_Star: return Sentence("装备一个星级{0}的{1}", demand.subject, SlotName(mission));
        case MissionGoal::Lotter:
            if (about("oll")) return Sentence("进行{0}次守卫召唤", demand.text);
            if (about("hero")) return Sentence("进行{0}次英雄召唤", demand.text);
            break;
        default: break;
    }
    // Reached by goals without a case and by those whose character or demand fits none of the
    // tests in their case.
    return std::nullopt;
}

}  // namespace

// The fallback is -1 because 0 is a valid slot.
int MissionRow::ParameterNumber() const { return ParseInt(parameter).value_or(-1); }

namespace MissionManager {

void Init() { AppState<Catalogue<MissionRow>>() = {"CSV/Mission", ReadMission}; }

const Catalogue<MissionRow>& dataDict() { return AppState<Catalogue<MissionRow>>(); }

std::string MissionId(int index) { return "Mission_" + NumberText(index); }

// The id is empty while no mission is in progress, and the lookup then yields the blank row.
const MissionRow& Current() { return dataDict()[GameManager::data().curMission->ID]; }

std::string GetMissonName(const std::string& id) {
    const MissionRow* row = dataDict().Find(id);
    return row ? RowText(row->name, id + "_0") : id;
}

std::string GetEvent(const std::string& id) { return FieldOrId(id, &MissionRow::event); }
std::string GetLocation(const std::string& id) { return FieldOrId(id, &MissionRow::location); }
std::string GetCharactor(const std::string& id) { return FieldOrId(id, &MissionRow::character); }
std::string GetParameter(const std::string& id) { return FieldOrId(id, &MissionRow::parameter); }
// The text sits inside the nested demand, which the member pointer of FieldOrId cannot reach.
std::string GetDemand(const std::string& id) { return dataDict().Contains(id) ? dataDict()[id].demand.text : id; }

std::string GetDes(const std::string& id) {
    const MissionRow* row = dataDict().Find(id);
    if (!row) return id;
    // A built sentence wins over the table's text, even if the row has both.
    return BuiltSentence(*row).value_or(Language::IsEnglish() ? row->goal_text_english : row->goal_text_chinese);
}

// An unknown id reads from a blank row, so its type is 0, the same as for a row of type 0.
int GetType(const std::string& id) { return dataDict()[id].type; }
std::vector<Reward> GetMissonRewardData(const std::string& id) { return dataDict()[id].rewards; }
std::string GetStartDialog(const std::string& id) { return dataDict()[id].start_dialogue; }
std::string GetFinishDialog(const std::string& id) { return dataDict()[id].finish_dialogue; }
std::map<int, std::string> GetHalfwayDialogDict(const std::string& id) { return dataDict()[id].halfway_dialogues; }

}  // namespace MissionManager
