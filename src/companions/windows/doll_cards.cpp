/*
 * Fills the nodes of a doll card, a skill block and a stats panel. The card is drawn from the
 * doll's own record and from lookups by its ID, while the skill comes from the fighter that
 * DollManager::DollinDungeon makes of the doll. The two public skill functions share ShowSkill and
 * differ only in how many levels ahead they look. The stats panel takes a fighter from its caller,
 * so the same drawing serves a doll as it is and a preview of it.
 */
#include "companions/windows/doll_cards.h"

#include <string>

#include "battle/skill_catalogue.h"
#include "companions/doll_fighter.h"
#include "companions/dolls.h"
#include "core/language.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

// The first entry of the fighter's list counts as the doll's skill. A missing fighter and an empty
// list both give null, so ShowSkill has one case to test.
Ref<Skill> SkillOf(const Ref<Doll>& doll) {
    const Ref<HeroInDungeon> fighter = DollManager::DollinDungeon(doll);
    return fighter && !fighter->skillList.empty() ? fighter->skillList.front() : nullptr;
}

bool ShowSkill(const Ref<Doll>& doll, const Node& block, int levels_ahead) {
    const Ref<Skill> skill = SkillOf(doll);
    const Node scrolling_text = block.TryFind("ScrollView/Viewport/des");
    // A block holds its description either in a scroll view or as a plain child. The scrolled one
    // is moved back to its origin, or a new text would start where the last was left.
    const Node description = scrolling_text ? scrolling_text.SetAnchoredPosition({}) : block.TryFind("des");
    block.Find("icon/img").SetActive(skill != nullptr);
    if (!skill) {
        for (const Node& label : {block.Find("icon/lvl"), block.Find("icon/name"), description}) label.SetText("");
        return false;
    }
    const std::string id(EnumName(skill->id));
    // A skill at level 3 with one level ahead is labelled 4 and described as at 4. Nothing is
    // capped here; the doll page refuses to unfold the preview at the top level.
    const int level = skill->level + levels_ahead;
    block.Find("icon/img").SetSprite("Skill/" + id);
    block.Find("icon/lvl").SetText(Format("{0}{1}", Language::Get("level"), level));
    block.Find("icon/name").SetText(SkillManager::GetName(id));
    description.SetText(SkillManager::GetDes(id, level));
    return true;
}

}  // namespace

void Prepare_Doll_block(const Doll& doll, const Node& card) {
    const int rarity = DollManager::Get_rare(doll.ID);
    card.Show().Find("frame").SetSprite(Format("ItemRare/bg_{0}", rarity));
    card.Find("frame/mask/ca").SetSprite("Doll/head/" + doll.ID);

    const Node facts = card.Find("frame2");
    facts.Find("name").SetText(DollManager::GetName(doll.ID));
    facts.Find("lvl/num").SetText(NumberText(doll.lvl));
    ShowStars(facts.Find("Stars"), doll.star);
    facts.Find("rare").SetSprite(Format("ItemRare/{0}", rarity));
    facts.Find("career").SetSprite(ViewManager::DamageIconPath(DollManager::Get_dmg_type(doll.ID)));
    facts.Find("tag").SetSprite(ViewManager::ElementIconPath(DollManager::Get_element_tag(doll.ID)));
    facts.Find("careerName").SetText(DollManager::Get_career_name(doll.ID));
    facts.Find("careerName/icon").SetSprite(Format("DmgType/car_{0}", DollManager::Get_career(doll.ID)));
}

bool Doll_skill_helper(const Ref<Doll>& doll, const Node& block) { return ShowSkill(doll, block, 0); }

void Doll_skill_preview(const Ref<Doll>& doll, const Node& block) { ShowSkill(doll, block, 1); }

void Doll_status_helper(const HeroInDungeon& fighter, const Node& panel) {
    panel.Find("hp/Num").SetText(NumberText(fighter.H_maxHp));
    panel.Find("spe/Num").SetText(NumberText(fighter.SPE));
    panel.Find("dod/Num").SetText(NumberText(fighter.DOG_R) + "%");
    panel.Find("patk/Num").SetText(NumberText(fighter.P_ATK));
    panel.Find("pdef/Num").SetText(NumberText(fighter.P_DEF));
    panel.Find("matk/Num").SetText(NumberText(fighter.M_ATK));
    panel.Find("mdef/Num").SetText(NumberText(fighter.M_DEF));
}

}  // namespace ViewHome
