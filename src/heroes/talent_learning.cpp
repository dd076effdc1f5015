/*
 * Works out what the current hero's talent tree looks like and carries out learning and resetting
 * in it. The tree is walked from the top row down, with the columns left open by one row deciding
 * what can be reached in the next. Learning pays through BuyNode, which also records the place in
 * treeRoute, and the walk reads that route back. A reset empties the route and refunds what
 * BuyNode counted as used.
 */
#include "heroes/talent_learning.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "core/refusal.h"
#include "engine/base/format.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "missions/game_events.h"

namespace {

using DataManager::CurHero;
using OpenColumns = std::array<bool, kTalentColumns>;

bool IsLearned(GridPos route) { return std::ranges::count(CurHero().treeRoute, route) > 0; }

// `open` carries the walk's state: on entry, the columns learned in the row above; on return,
// those learned in this row. Rows must therefore be passed from the top down.
TreeRowState StateOfRow(const TalentTreeRow& row, int index, OpenColumns& open) {
    TreeRowState state;
    state.is_centre = row.IsCentre();
    if (state.is_centre)
        state.nodes.push_back(
            {row.skill, {index, 0}, IsLearned({index, 0}), std::ranges::any_of(open, std::identity())});
    for (int column = 0; column < kTalentColumns; ++column) {
        if (!state.is_centre)
            state.nodes.push_back({row.talents.at(column), {index, column}, IsLearned({index, column}), open[column]});
        // In a centre row the last node is the same one for all three columns, so learning it
        // opens them all. In a talent row it is the node just added for this column.
        const bool learned = state.nodes.back().learned;
        state.lit[column] = open[column] && learned;
        open[column] = learned;
    }
    return state;
}

// Moves points from free to used, so their sum stays the same. With too few points nothing
// changes.
bool BuyNode(int cost, GridPos route) {
    HeroData& hero = CurHero();
    if (hero.TalentPoint < cost) return Refuse("no_talent_point");
    hero.TalentPoint -= cost;
    hero.UsedTalentPoint += cost;
    ViewManager::PopUpMessage(Format("{0}-{1}", Language::Get("info_152"), cost));
    // Raising a skill pays for the same place again, which must not enter the route twice.
    if (!IsLearned(route)) hero.treeRoute.push_back(route);
    return true;
}

}  // namespace

std::vector<TreeRowState> CurHeroTree() {
    std::vector<TreeRowState> rows;
    // Nothing stands above the top row, so all its columns start open.
    OpenColumns open{true, true, true};
    for (const TalentTreeRow& row : TalentTreeManager::GetTree(CurHero().HeroClass))
        rows.push_back(StateOfRow(row, static_cast<int>(rows.size()), open));
    return rows;
}

namespace GameManager {

void GetTalent(const std::string& id, int cost, GridPos route) {
    if (!BuyNode(cost, route)) return;
    ++CurHero().talentLvlDict[id];
    GameEvents::TalentLearned(id);
    if (CurHero().TalentPoint <= 0) RedDotManager::UpdateRedDot("status_talent", false);
    SaveGame();
}

void GetSkill(const std::string& id, int cost, GridPos route) {
    if (!BuyNode(cost, route)) return;
    if (const Ref<Skill> held = DataManager::GetCurHeroSkill(id))
        ++held->level;
    else if (const Ref<Skill> skill = SkillManager::GetSkillByID(id))
        CurHero().skillList.push_back(skill);
    SaveGame();
}

void ResetTalent() {
    HeroData& hero = CurHero();
    // Removes just the skills named in this class's tree; others the hero holds stay.
    for (const TalentTreeRow& row : TalentTreeManager::GetTree(hero.HeroClass))
        std::erase_if(hero.skillList, [&row](const Ref<Skill>& skill) { return EnumName(skill->id) == row.skill; });
    hero.talentLvlDict.clear();
    hero.treeRoute.clear();
    // With 3 points free and 9 used, this leaves 12 free and 0 used, so a second reset refunds
    // nothing.
    hero.TalentPoint += std::exchange(hero.UsedTalentPoint, 0);
    SaveGame();
}

}  // namespace GameManager
