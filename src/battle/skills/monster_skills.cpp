// The skills of the monsters' action loops, and the changes of form that wounds bring on.
#include <cmath>

#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/kills.h"
#include "battle/monster_lineup.h"
#include "battle/show.h"
#include "battle/skills/effects.h"
#include "battle/threat.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/run.h"
#include "engine/base/state.h"

using namespace GameManager;

namespace {

using enum SkillType;
using enum BuffType;
using Stat = double HeroInDungeon::*;

// Multiplies the attack of the heavy blows: 1.55 at level 1, then 0.15 more per level.
double HeavyFactor(const Cast& c) { return 0.15 * c.level + 1.4; }

// A quarter of maximum health at level 1.
Sequence HealSelf(Cast c) {
    c.HealGiver((0.05 * c.level + 0.2) * c.giver->H_maxHp);
    co_await Beat();
}

// The buff sits on the target before the animation starts. What `num` means depends on the kind:
// the damage kinds in the table pass the factor that remains, 0.75 for `PDmgDec` at level 1, while
// `CutStat` passes the amount taken.
Sequence Weaken(Cast c, BuffType kind, double num) {
    const std::string name = Language::Get("buff_" + EnumName(kind));
    AddBuff(*c.Target(), name, kind, 2, num)->des = c.BuffDes();
    co_await Flourish(c.Target(), FighterAnim::Debuff);
    ShowText(c.Target(), name);
    co_await Beat();
}

// The buff gives the cut back when it runs out.
Sequence CutStat(Cast c, BuffType kind, Stat stat, double cut) {
    *c.Target().*stat -= cut;
    // The buff must carry exactly the amount subtracted above, or the stat would not return to its
    // old value.
    co_await Weaken(c, kind, cut);
}

// The cut is rounded down: a defence of 50 at level 1 loses a quarter, 12.5, so 12. It is worked
// out before the stat changes.
Sequence CutDefence(Cast c, BuffType kind, Stat defence) {
    return CutStat(c, kind, defence, std::floor(*c.Target().*defence * (0.05 * c.level + 0.2)));
}

// Speed is cut by 15 percent at level 1, without rounding.
Sequence Slow(Cast c) { return CutStat(c, freeze, &HeroInDungeon::SPE, c.Target()->SPE * (0.05 * c.level + 0.1)); }

// The status is imbued before the strike, so that this very blow can carry it. Only the blow gets
// the heavy factor; `num` is passed on as it is.
Sequence StrikeWithStatus(Cast c, double attack, BuffType on_hit, double num) {
    c.Imbue(on_hit, num);
    co_await Flourish(c.Target(), FighterAnim::Debuff);
    co_await Strike(c, attack * HeavyFactor(c));
}

// The same idea with the magic attack and a fixed 0.08, but imbued after the flourish.
Sequence StrikeWithPoison(Cast c) {
    co_await Flourish(c.Target(), FighterAnim::Debuff);
    c.Imbue(PoisonATK, 0.08);
    co_await Strike(c, c.magic * HeavyFactor(c));
}

// Whatever stood in the slot is replaced. `slot` must be a real index, so both callers test for
// `kNoSlot` first.
void Enter(const Fighter& monster, int slot, std::string_view notice_key) {
    battle().monstersInBattle[slot] = monster;
    ShowAnim(monster, FighterAnim::Switch);
    ViewManager::PopUpMessage(Language::Get(notice_key));
}

// The new form keeps the old one's wounds and its place in the loop. Every wound queues a change, so the giver may
// have changed already.
Sequence ChangeInto(Cast c, Fighter form, std::string_view notice_key) {
    // If the giver has left the lineup, the new form is dropped and only the pause remains.
    const int slot = SlotOf(battle().monstersInBattle, c.giver);
    if (slot != kNoSlot) {
        form->HP = c.giver->HP;
        form->round = c.giver->round;
        // The event now names the new form, so whatever reads the giver from it later doesn't get
        // the replaced one. `c.giver` still holds the old form.
        c.event->giver = form;
        StopShakes(slot);
        Enter(form, slot, notice_key);
    }
    co_await Beat();
}

// The twins take turns, and the room counts how often: each comes back stronger.
Sequence ChangeIntoTwin(Cast c, const std::string& id, Stat attack, Stat defence, std::string_view notice_key) {
    const int changes = ++DungeonManager::GetCurRoom()->content;
    const Fighter twin = SummonMonster(id, MonsterGroup::Boss);
    // The bonus is worked out on a freshly summoned twin, so it grows evenly and doesn't compound.
    // At level 1 the second change gives 10 * 0.01 * 2, or 20 percent: 100 becomes 120.
    for (const Stat stat : {attack, defence}) *twin.*stat += *twin.*stat * (c.level + 9) * 0.01 * changes;
    return ChangeInto(c, twin, notice_key);
}

Sequence TakeNextForm(Cast c, const std::string& id) {
    return ChangeInto(c, SummonMonster(id, MonsterGroup::Boss), "info_7");
}

// Nothing happens, and no health is paid, when there is no empty slot.
Sequence Spawn(Cast c) {
    const int slot = Battle_GetATargetIndex(battle().monstersInBattle, TargetSearch::Empty);
    if (slot == kNoSlot) co_return;
    // The price is a share of current health, 5 percent at level 1, and one percent less for each
    // further level.
    Battle_ChangeHP(c.giver, -((6 - c.level) * 0.01 * c.giver->HP));
    Enter(SummonMonster("Mon_768", MonsterGroup::Ordinary), slot, "info_6");
    co_await Beat();
}

// Each party member takes 200 at level 1. The giver is buried last, after its death has been
// shown.
Sequence Burst(Cast c) {
    for (const Fighter& unit : Party()) Blast(unit, 20 * c.level + 180, "bat_msg_explode");
    // Slot 0 is taken to hold the parent, and it may be empty. It regains 10 percent of its
    // current health at level 1, not of its maximum.
    if (const Fighter parent = battle().monstersInBattle[0]) HealAndShow(parent, (c.level + 9) * 0.01 * parent->HP);
    Port<BattleView>().BattleAnim(c.giver, FighterAnim::Death, Language::Get("bat_msg_explode"), TextTint::Physical);
    RedrawBattle();
    co_await Beat();
    Battle_BuryAHero(c.giver);
}

// The giver itself gets nothing. At level 1 the others regain 15 percent of their maximum health
// and get a defence factor of 1.3 for 2 rounds.
Sequence HealingAura(Cast c) {
    for (const Fighter& monster : Monsters()) {
        if (monster == c.giver) continue;
        HealAndShow(monster, (c.level + 14) * 0.01 * monster->H_maxHp);
        AddDefenceBuff(*monster, Language::Get("buff_name_5"), 2, (3 * c.level + 27) * 0.01 + 1);
    }
    RedrawBattle();
    co_await Beat();
}

// False when the leader has fallen.
bool FeedOnLeader(int percent) {
    const Fighter leader = battle().monstersInBattle[0];
    if (!Battle_isAlive(leader)) return false;
    // The loss is a share of what the leader has left, so repeated feeding takes less and less.
    Battle_ChangeHP(leader, -(percent * 0.01 * leader->HP));
    return true;
}

// Without a living leader there is neither a buff nor a pause. Level 1 costs the leader 2 percent
// and gives a factor of 1.5.
Sequence FeedForDefence(Cast c) {
    if (!FeedOnLeader(c.level + 1)) co_return;
    AddDefenceBuff(*c.giver, Language::Get("buff_name_6"), 4, (25 * c.level + 25) * 0.01 + 1);
    co_await Beat();
}

// Works like `FeedForDefence`, but takes 4 percent at level 1 for a damage factor of 1.6.
Sequence FeedForDamage(Cast c) {
    if (!FeedOnLeader(c.level + 3)) co_return;
    AddBuff(*c.giver, Language::Get("buff_name_7"), DmgInc, 4, (15 * c.level + 45) * 0.01 + 1);
    co_await Beat();
}

// This twin grows in physical attack and defence, the other in magical, and both use the same
// count in the room.
Sequence ChangeIntoYeb(Cast c) {
    return ChangeIntoTwin(c, "Mon_765", &HeroInDungeon::P_ATK, &HeroInDungeon::P_DEF, "info_5");
}

Sequence ChangeIntoNug(Cast c) {
    return ChangeIntoTwin(c, "Mon_766", &HeroInDungeon::M_ATK, &HeroInDungeon::M_DEF, "info_4");
}

// Entries of one kind share a function and differ in stat and base value. At level 1 the two
// single-type damage cuts leave 0.75, while the cut to all damage leaves 0.85.
constexpr SkillEffect kSkills[] = {
    {Skill_BigHit, [](Cast c) { return Strike(c, c.physical * HeavyFactor(c)); }},
    {Skill_MonHeal, HealSelf},
    {Skill_WeakPhAtk, [](Cast c) { return Weaken(c, PDmgDec, 1 - (0.05 * c.level + 0.2)); }},
    {Skill_WeakMegAtk, [](Cast c) { return Weaken(c, MDmgDec, 1 - (0.05 * c.level + 0.2)); }},
    {Skill_WeakAtk, [](Cast c) { return Weaken(c, DmgDec, 1 - (0.05 * c.level + 0.1)); }},
    {Skill_WeakPhDef, [](Cast c) { return CutDefence(c, PDefDec, &HeroInDungeon::P_DEF); }},
    {Skill_WeakMegDef, [](Cast c) { return CutDefence(c, MDefDec, &HeroInDungeon::M_DEF); }},
    {Skill_WeakSpeed, Slow},
    {Skill_Dizzy, [](Cast c) { return StrikeWithStatus(c, c.physical, StunATK, 1); }},
    {Skill_MonBurnHit, [](Cast c) { return StrikeWithStatus(c, c.physical, BurnATK, -c.physical); }},
    {Skill_MonFreezeHit, [](Cast c) { return StrikeWithStatus(c, c.magic, FreezeATK, 0.3); }},
    {Skill_Poison, StrikeWithPoison},
    {Skill_MonBuff1, [](Cast c) { return TakeNextForm(c, "Mon_763"); }},
    {Skill_MonBuff2, [](Cast c) { return TakeNextForm(c, "Mon_764"); }},
    {Skill_Yeb, ChangeIntoYeb},
    {Skill_Nug, ChangeIntoNug},
    {Skill_Abhoth, Spawn},
    {Skill_AbhothSon, Burst},
    {Skill_Cthugha, HealingAura},
    {Skill_Nya1, FeedForDefence},
    {Skill_Nya2, FeedForDamage},
};

}  // namespace

std::span<const SkillEffect> MonsterSkills() { return kSkills; }
