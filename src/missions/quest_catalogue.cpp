/*
 * Reads the commission table into rows and answers lookups by id. LoadTable has to run before the
 * first lookup, because the getters read the one catalogue that it puts into AppState. The text
 * getters fall back to the id, while stars and rewards come from whatever row the catalogue's
 * index operator returns.
 */
#include "missions/quest_catalogue.h"

#include "core/language.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace QuestManager {
namespace {

// Column positions: column 1 is not read, and counting on from Name = 2 puts Demand at 7.
enum class Col { Stars, Name = 2, Goal, Description, Event, Location, Demand, Rewards = 9 };

QuestRow ReadQuest(const Row& row) {
    // One cell holds both parts: "X/2" gives dream X and area 2.
    const auto [dream, area] = CutAt(row.Text(Col::Location), '/');
    return {
        .stars = row.Int(Col::Stars),
        .name = row.Text(Col::Name),
        .goal_text = row.Text(Col::Goal),
        .description = row.Text(Col::Description),
        .event = row.Text(Col::Event),
        .dream = dream,
        .area = row.ToInt(area),
        .demand = Demand::Read(row, Col::Demand),
        .rewards = ReadRewards(row, Col::Rewards),
    };
}

// The id and suffix form the text key, so the name of "Q" is looked up as "Q_0".
std::string TextOrId(const std::string& id, std::string QuestRow::*chinese, const char* key_suffix) {
    const QuestRow* row = dataDict().Find(id);
    return row ? RowText(row->*chinese, id + key_suffix) : id;
}

}  // namespace

void LoadTable() { AppState<Catalogue<QuestRow>>() = {"CSV/Quest", ReadQuest}; }

const Catalogue<QuestRow>& dataDict() { return AppState<Catalogue<QuestRow>>(); }

std::string GetQuestName(const std::string& id) { return TextOrId(id, &QuestRow::name, "_0"); }
std::string GetTarget(const std::string& id) { return TextOrId(id, &QuestRow::goal_text, "_1"); }
std::string GetDes(const std::string& id) { return TextOrId(id, &QuestRow::description, "_2"); }
std::string GetEvent(const std::string& id) { return dataDict().Contains(id) ? dataDict()[id].event : id; }

int GetQuestStar(const std::string& id) { return dataDict()[id].stars; }
std::vector<Reward> GetRewardData(const std::string& id) { return dataDict()[id].rewards; }

}  // namespace QuestManager
