/*
 * Settles deaths once an action is over. While the victim is still down the killer collects its
 * rewards; only then may a revival raise the victim again, and whoever stays down is buried. A
 * burial empties a monster's slot, which also keeps a second burial from counting the same kill
 * twice. BuryDeadMonsters sweeps up those that fell by other means, paying and reviving nobody.
 */
#include "battle/kills.h"

#include "battle/action.h"
#include "battle/buffs.h"
#include "battle/chance.h"
#include "battle/damage.h"
#include "battle/show.h"
#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "missions/game_events.h"

namespace GameManager {
namespace {

constexpr double kHealthPerKill = 0.2;
constexpr int kExtraTurnChance = 30;
constexpr int kBloodlustRounds = 4;
constexpr double kBloodlustFactor = 1.5;

void GrantExtraTurn(const Fighter& killer) {
    const int slot = SlotOf(battle().heroesInBattle, killer);
    if (slot == kNoSlot) return;
    // One past the finish makes the wait negative in AdvanceToNextTurn, so the killer beats even a
    // fighter who is exactly due, and the others gain no time meanwhile.
    battle().heroTimeline[slot] = DungeonManager::data().UnitRoundTime + 1;
    Port<BattleView>().ShowBanner(Language::Get("info_35"));
}

void PayKillBlessings(const Fighter& killer, const HeroInDungeon& victim) {
    if (killer->CheckBless("Bless_hpFromKill")) HealAndShow(killer, kHealthPerKill * killer->H_maxHp);
    if (killer->CheckBless("Bless_sanFromKill")) DungeonManager::data().D_san += 1;
    if (killer->CheckBless("Bless_KillCoolDown")) CoolSkillsDown(*killer, 1);
    if (killer->CheckBless("Bless_KillForTurn") && RollPercent(kExtraTurnChance)) GrantExtraTurn(killer);
    if (killer->CheckBless("Bless_DeathExplode")) {
        // Nobody's doing, so that its own kills earn nothing and set off no further blast.
        battle().eventList.push_back(MakeBattleEvent(New<HeroInDungeon>(), BattleMsg::kDeathExplode, victim.H_maxHp));
    }
    if (killer->CheckBless("Bless_KillForDmg")) {
        AddBuff(*killer, Language::Get("Bless_KillForDmg"), BuffType::DmgInc, kBloodlustRounds, kBloodlustFactor);
    }
}

// Mana and health may overflow their maxima here, until they next change.
void PayKillBuffs(const Fighter& killer) {
    if (const Ref<Buff> calm = killer->GetBuffWithID(BuffType::SanRecover)) DungeonManager::data().D_san += calm->num;
    const Ref<Buff> mana = killer->GetBuffWithID(BuffType::Kill_mp);
    const Ref<Buff> health = killer->GetBuffWithID(BuffType::Kill_hp);
    const Ref<Buff> haste = killer->GetBuffWithID(BuffType::Kill_cd);
    if (mana) killer->MP += mana->num;
    if (health) killer->HP += health->num;
    if (haste) CoolSkillsDown(*killer, ToInt(haste->num));
    // A gain of sanity alone plays no animation.
    if (mana || health || haste) ShowAnim(killer, FighterAnim::Buff);
}

void Revive(const Fighter& fallen) {
    const Ref<Buff> revival = fallen->GetBuffWithID(BuffType::Revive);
    if (!revival) return;
    // A share of the maximum: 0.5 of 200 gives 100. It overwrites the health, so call this only
    // for a fighter that is down.
    fallen->HP = fallen->H_maxHp * revival->num;
    ShowText(fallen, revival->name);
}

}  // namespace

void Battle_AfterAttackCheck(Fighter giver, Fighter taker) {
    if (!Battle_isAlive(taker)) {
        PayKillBlessings(giver, *taker);
        PayKillBuffs(giver);
        Revive(taker);
        if (!Battle_isAlive(taker)) Battle_BuryAHero(taker);
    }
    // The giver can fall too, by the reflection of its own blow.
    if (!Battle_isAlive(giver)) Battle_BuryAHero(giver);
}

void Battle_BuryAHero(Fighter unit) {
    const int slot = SlotOf(battle().monstersInBattle, unit);
    if (slot != kNoSlot) {
        // `unit` is a copy, so it stays valid when the slot that BuryDeadMonsters passed in is
        // emptied here; with a reference the lines below would read null.
        battle().monstersInBattle[slot] = nullptr;
        StopShakes(slot);
        ++data().monsterKilled;
        GameEvents::MonsterFell(unit->MonsterID, slot == 0 && battle().fightRoomType == RoomType::BossRoom);
    }
    RedrawBattle();
}

void BuryDeadMonsters() {
    for (const Fighter& monster : battle().monstersInBattle) {
        if (monster && !Battle_isAlive(monster)) Battle_BuryAHero(monster);
    }
}

}  // namespace GameManager
