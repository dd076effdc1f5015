#include "battle/skills/cast.h"

#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/hit.h"
#include "battle/kills.h"
#include "battle/show.h"
#include "battle/skill_catalogue.h"
#include "core/language.h"
#include "engine/base/state.h"

std::string Cast::BuffName() const { return Language::Get(event->msg); }

std::string Cast::BuffDes() const { return SkillManager::GetBuffDesByID(event->msg, level); }

void Cast::Hit(const Fighter& taker, double damage) const {
    GameManager::Battle_Attack(giver, taker, damage, type, element);
}

Ref<Buff> Cast::Empower(BuffType kind, int rounds, double num) const {
    Ref<Buff> buff = AddBuff(*giver, BuffName(), kind, rounds, num);
    buff->des = BuffDes();
    return buff;
}

void Cast::Imbue(BuffType kind, double num) const { AddHiddenBuff(*giver, {}, kind, 1, num)->des = BuffDes(); }

double Cast::HealGiver(double amount) const {
    const double healed = GameManager::Battle_ChangeHP(giver, amount);
    RedrawBattle();
    ShowHeal(giver, healed);
    return healed;
}

void Cast::CheckTarget() const {
    GameManager::Battle_AfterAttackCheck(giver, Target());
    RedrawBattle();
}

void Cast::CheckMonsters() const {
    for (const Fighter& monster : Monsters()) GameManager::Battle_AfterAttackCheck(giver, monster);
    RedrawBattle();
}

std::vector<Fighter> Monsters() { return Occupants(GameManager::Get_monsters_onbat()); }

std::vector<Fighter> Party() { return Occupants(GameManager::GetHeroesOnBat()); }

void Blast(const Fighter& unit, double damage, std::string_view cause_key) {
    const double change = GameManager::Battle_ChangeHP(unit, -damage, DamageType::Physical);
    ShowHarm(unit, HarmText(change, cause_key), TextTint::Physical);
}

Sequence Flourish(Fighter unit, FighterAnim anim) {
    ShowAnim(unit, anim);
    co_await Beat();
}

Sequence PlayEffect(SkillEffectPlay play) {
    Port<BattleView>().PlaySkillEffect(play);
    co_await Seconds(play.seconds);
}

Sequence PlayEffectOn(Fighter target, std::string_view name) {
    return PlayEffect({.name = name, .place = SkillEffectPlay::Place::Target, .target = std::move(target)});
}

Sequence PlayEffectOverMonsters(std::string_view name, float seconds) {
    return PlayEffect({.name = name, .seconds = seconds});
}

Sequence Strike(Cast cast, double damage) {
    cast.Hit(cast.Target(), damage);
    co_await Beat();
    cast.CheckTarget();
}

Sequence StrikeAfterEffect(Cast cast, std::string_view effect, double damage) {
    co_await PlayEffectOn(cast.Target(), effect);
    co_await Strike(cast, damage);
}
