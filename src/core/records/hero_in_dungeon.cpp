/*
 * Searches a fighter's lists for effects, skills and blessings by id.
 */
#include "core/records/hero_in_dungeon.h"

#include <algorithm>

Ref<Buff> HeroInDungeon::GetBuffWithID(BuffType id) const {
    // Walks from the back, so the newest of several effects with the same id wins.
    const auto found = std::find_if(buffList.rbegin(), buffList.rend(), [id](auto& buff) { return buff->id == id; });
    return found == buffList.rend() ? nullptr : *found;
}

Ref<Skill> HeroInDungeon::GetSkillWithID(SkillType id) const {
    return FindIn(skillList, [id](const Skill& skill) { return skill.id == id; });
}

Ref<Bless> HeroInDungeon::GetBless(std::string_view id) const {
    return FindIn(BlessList, [id](const Bless& bless) { return bless.ID == id; });
}

int HeroInDungeon::CheckBless(std::string_view id) const {
    // Holding a blessing twice means two entries in the list, so this counts entries and ignores
    // Bless::num.
    return static_cast<int>(std::ranges::count(BlessList, id, &Bless::ID));
}
