/*
 * Reads the monsters' action loops from a table and turns their entries into skills, levels and
 * names. Init fills the map; until then, and for an unknown id, GetActionLoop falls back to the
 * plain loop. A monster's round count picks its entry, so the loop starts over after its last one.
 */
#include "battle/action_loops.h"

#include <algorithm>

#include "battle/action.h"
#include "battle/skill_catalogue.h"
#include "core/language.h"
#include "core/table.h"
#include "dungeon/monsters.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace {

struct ActionLoops {
    StringMap<std::vector<std::string>> by_id;
    const std::vector<std::string> plain = {BattleMsg::kAttack};
};

std::string SkillIdOf(const std::string& entry) { return entry.substr(0, entry.find('/')); }

int LevelOf(std::string_view entry) {
    const size_t slash = entry.find('/');
    // "Skill_Poison/3" gives 3; without a slash, or with no number after it, the level is 1.
    return slash == entry.npos ? 1 : ParseInt(entry.substr(slash + 1)).value_or(1);
}

}  // namespace

namespace ActLoopManager {

void Init() {
    auto& loops = AppState<ActionLoops>().by_id;
    loops.clear();
    for (const Row& row : DataManager::LoadCSV("CSV/ActionLoop")) {
        std::vector<std::string> entries = row.cells();
        // Blank cells take up no turn, and a row with nothing else is left out.
        std::erase(entries, "");
        if (!entries.empty()) loops.emplace(row.key(), std::move(entries));
    }
}

const std::vector<std::string>& GetActionLoop(const std::string& loop_id) {
    const ActionLoops& loops = AppState<ActionLoops>();
    const auto found = loops.by_id.find(loop_id);
    return found != loops.by_id.end() ? found->second : loops.plain;
}

const std::string& GetNextAction(const HeroInDungeon& monster) {
    const std::vector<std::string>& loop = GetActionLoop(MonsterManager::GetActionLoopID(monster.MonsterID));
    // With three entries, round 4 plays index 1. The size is never 0, since Init stores no empty
    // loop.
    return loop[static_cast<size_t>(monster.round) % loop.size()];
}

Ref<Skill> GetActionSkill(const std::string& entry) {
    if (entry == BattleMsg::kAttack) return nullptr;
    Ref<Skill> skill = SkillManager::GetSkillByID(SkillIdOf(entry));
    if (skill) skill->level = LevelOf(entry);
    return skill;
}

std::string GetActionName(const std::string& entry) {
    return entry == BattleMsg::kAttack ? Language::Get("attack") : SkillManager::GetName(SkillIdOf(entry));
}

std::vector<Ref<Skill>> GetListofSkill(const std::string& loop_id) {
    std::vector<Ref<Skill>> skills;
    for (const std::string& entry : GetActionLoop(loop_id)) {
        const Ref<Skill> skill = GetActionSkill(entry);
        // Compared by id alone: after "Skill_Poison/1", a later "Skill_Poison/2" is dropped and
        // level 1 stays.
        if (skill && std::ranges::find(skills, skill->id, &Skill::id) == skills.end()) skills.push_back(skill);
    }
    return skills;
}

}  // namespace ActLoopManager
