/*
 * Derives the texts, icon and numbers of a card from its battleEvent and keeps no state. The event
 * is read without a check, so it must not be null, while its skill may be.
 */
#include "dungeon_view/battle/choice/card_faces.h"

#include "battle/hero_turn.h"
#include "core/language.h"
#include "engine/base/numbers.h"

namespace ViewDungeon {

std::string ActionOf(const SkillCard& card) {
    return GameManager::IsScrollCard(card) ? "scroll" : card.battleEvent->msg;
}

std::string CardIconPath(const SkillCard& card) { return "Skill/" + ActionOf(card); }

double CostOf(const SkillCard& card) { return card.battleEvent->skill ? card.battleEvent->skill->mpCost : 0; }

int RoundsToWait(const SkillCard& card) {
    return card.battleEvent->skill ? ToInt(card.battleEvent->skill->coolDownLeft) : 0;
}

std::string ManaSuffix(const SkillCard& card) { return CostOf(card) > 0 ? "  MP -" + NumberText(CostOf(card)) : ""; }

// A skill with 3 rounds left gives info_43, a line break, then 3 and info_38.
std::string RefusalOf(const SkillCard& card) {
    if (!card.battleEvent->skill) return Language::Get("info_40");
    if (RoundsToWait(card) <= 0) return Language::Get("info_41");
    return Language::Get("info_43") + "\n" + NumberText(RoundsToWait(card)) + Language::Get("info_38");
}

}  // namespace ViewDungeon
