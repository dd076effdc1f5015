/*
 * Runs the hero's turn from its opening statuses to the card that is played. PlayerTurn settles
 * statuses, buffs and cooldowns, then either lets auto battle act or deals the cards and opens the
 * choice. The flag battle().playerTurn marks the choice as open: OpenHeroChoice sets it, PlayCard
 * refuses to act without it, and CloseHeroChoice clears it. A played card hands its event to
 * ActionActivator, and doll_skill tells whether a doll rather than the hero is the giver.
 */
#include "battle/hero_turn.h"

#include <algorithm>
#include <cmath>

#include "battle/action.h"
#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/scheduler.h"
#include "battle/show.h"
#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/format.h"
#include "engine/base/state.h"

namespace GameManager {
namespace {

// A stouter guard costs more mana.
double GuardCost(const HeroInDungeon& hero) {
    const float value = SkillManager::GetDefenseValueBy(hero.P_DEF, hero.M_DEF);
    const int rounds = SkillManager::GetDefenseRoundBy(hero.P_DEF, hero.M_DEF);
    // Every full 200 of guard value costs 3 mana, up to 300, and the rounds are paid on top of
    // that cap: a value of 450 gives 2 * 3 = 6 plus the rounds.
    return std::min(300.0, std::floor(value / 200) * 3.0) + kGuardManaPerRound * rounds;
}

SkillCard PlainCard(const std::string& name, std::string_view msg, TargetKind target, std::string_view des_key) {
    SkillCard card(name, MakeBattleEvent(DungeonManager::data().hero, msg), target, true, 1, false);
    card.des = Language::Get(des_key);
    return card;
}

SkillCard CardOfSkill(const Fighter& user, const Ref<Skill>& skill) {
    const std::string id = EnumName(skill->id);
    SkillCard card(SkillManager::GetName(id), MakeSkillEvent(user, skill), SkillManager::GetPointer(id), true,
                   skill->level, skill->isTemp);
    card.des = SkillManager::GetDes(id, skill->level);
    return card;
}

SkillCard HeroSkillCard(const Ref<Skill>& skill) {
    const Fighter& hero = DungeonManager::data().hero;
    SkillCard card = CardOfSkill(hero, skill);
    if (skill->id == SkillType::Skill_Defence) {
        // The cost is written into the skill itself and must be set before the check below, which
        // compares mpCost with the hero's mana.
        skill->mpCost = GuardCost(*hero);
        card.des = SkillManager::GetDefenseDes(*hero);
    }
    card.active = Battle_CanLauchSkill(*hero, *skill);
    return card;
}

SkillCard FleeCard() {
    const double chance = DungeonManager::data().D_run_R;
    const std::string name =
        Format("{0:s}\n({1:s}{2:F2}%)", Language::Get("bat_msg_flee"), Language::Get("info_27"), chance);
    SkillCard card = PlainCard(name, BattleMsg::kFlee, TargetKind::None, "bat_msg_flee_des");
    card.active = chance > 0;
    return card;
}

std::vector<SkillCard> DealCards() {
    std::vector<SkillCard> cards;
    cards.push_back(
        PlainCard(Language::Get("bat_msg_attack"), BattleMsg::kAttack, TargetKind::Monster, "bat_msg_attack_des"));
    for (const Ref<Skill>& skill : DungeonManager::data().hero->skillList) {
        if (skill && SkillManager::IsActive(EnumName(skill->id))) cards.push_back(HeroSkillCard(skill));
    }
    if (!DungeonManager::GetScrollSkills().empty()) {
        // The empty message is what IsScrollCard recognises this card by.
        cards.push_back(PlainCard(Language::Get("bat_msg_scroll"), {}, TargetKind::None, "bat_msg_scroll_des"));
    }
    cards.push_back(FleeCard());
    return cards;
}

void OpenHeroChoice() {
    // Set before the cards are offered, since PlayCard ignores an answer while the flag is down.
    battle().playerTurn = true;
    Port<BattleView>().SetupQuickUseBar(DealCards());
    Port<BattleView>().RefreshDollSkill();
    Port<DungeonPageView>().SetupQuickUseItem(false);
}

}  // namespace

Sequence PlayerTurn(double wait_seconds, bool replay) {
    if (wait_seconds > 0) co_await Seconds(wait_seconds);
    if (!replay) {
        const Fighter hero = DungeonManager::data().hero;
        // Read before the checkout: a stun in its last round is removed there, yet must still cost
        // this turn.
        const bool turn_lost = LosesTurn(hero);
        co_await PlayTurnStatuses(hero);
        Battle_BuffCheckout(hero);
        // Burning or poison may have just killed the hero. A lost turn also ends here, after the
        // buffs have counted down but before the skills cool, so it brings no skill nearer.
        if (turn_lost || !Battle_isAlive(hero)) co_return StartOneRoundBattle();
        Port<DungeonPageView>().RefreshDungeonStatus();
        CoolSkillsDown(*hero, 1);
    }
    if (data().autoBattle) {
        AutoBattle();
    } else {
        OpenHeroChoice();
    }
}

bool Battle_CanLauchSkill(const HeroInDungeon& giver, const Skill& skill) {
    // Cooldowns keep falling below zero, hence the test for zero or less. A skill with 3 rounds
    // left is ready on the third turn that is not lost.
    return skill.coolDownLeft <= 0 && skill.mpCost <= giver.MP;
}

bool IsScrollCard(const SkillCard& card) { return card.battleEvent && card.battleEvent->msg.empty(); }

SkillCard ScrollCard(const std::string& scroll_id) {
    const Ref<Skill> skill = SkillManager::GetSkillByID(scroll_id);
    // Goes through HeroSkillCard, so a scroll is held to the hero's mana like a known skill.
    return skill ? HeroSkillCard(skill) : SkillCard();
}

bool IsDollSkillReady(const Fighter& doll) {
    if (!Battle_isAlive(doll) || doll->skillList.empty()) return false;
    const Ref<Skill>& skill = doll->skillList.front();
    // Only the doll's first skill counts, and it is measured against fuel, not mana or cooldown.
    return skill && SkillManager::IsActive(EnumName(skill->id)) && doll->skillfuel >= skill->mpCost;
}

SkillCard DollSkillCard(const Fighter& doll) {
    if (!IsDollSkillReady(doll)) return {};
    SkillCard card = CardOfSkill(doll, doll->skillList.front());
    card.lvl = 1;
    return card;
}

void PlayCard(const SkillCard& card, const Fighter& target) {
    if (!battle().playerTurn || !card.active || IsScrollCard(card)) return;
    // The card may belong to the action bar, which is about to be cleared.
    const Ref<BattleEvent> event = card.battleEvent;
    if (target) event->takers->push_back(target);
    // Closing the choice first makes a second answer fall through the check above. It also resets
    // doll_skill, so that flag can only be set afterwards.
    CloseHeroChoice();
    battle().doll_skill = event->giver != battle().heroesInBattle[0];
    ActionActivator(event, ActionOrigin::Player);
}

void CloseHeroChoice() {
    battle().doll_skill = false;
    // The exchange clears the flag and tells whether a choice was open, so a repeated call does
    // not close the skill bar again.
    if (std::exchange(battle().playerTurn, false)) Port<BattleView>().CloseSkillcards();
}

}  // namespace GameManager
