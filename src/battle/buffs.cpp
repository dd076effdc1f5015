/*
 * Gives fighters timed effects, plays those that act as a turn starts, and undoes them when their
 * rounds run out. Giving an effect only adds an entry to the unit's buffList, except for the
 * defence raise, which moves the statistics as well. PlayTurnStatuses works on combined copies, so
 * a kind acts once however many entries it has, while Battle_BuffCheckout counts down the real
 * entries and hands the finished ones to Expire. LosesTurn has to be asked before that countdown,
 * which may remove the very buff that costs the turn.
 */
#include "battle/buffs.h"

#include <algorithm>

#include "battle/damage.h"
#include "battle/show.h"
#include "core/language.h"
#include "engine/base/state.h"

using namespace GameManager;

namespace {

// A monster with Skill_MonBuff3 quickens after each of its first turns.
constexpr int kQuickeningRounds = 20;
constexpr double kQuickening = 1.05;

void StopShake(const Fighter& unit, ShakeCause cause) {
    const int slot = SlotOf(battle().monstersInBattle, unit);
    if (slot != kNoSlot) Port<BattleView>().StopShake(slot, cause);
}

// A raise gives back what it gave. A buff saved before that was kept knows only its `num`, and takes back what
// that is worth.
void EndRaise(HeroInDungeon& unit, const Buff& buff, auto take_back_num) {
    if (buff.gains.empty()) {
        take_back_num();
    } else {
        Battle_TakeBackGains(unit, buff.gains);
    }
}

void Expire(const Fighter& unit, const Buff& buff) {
    using enum BuffType;
    switch (buff.id) {
        case VitInc:
        case HelInc:
        case SpiInc:
        case DexInc:
        case LucInc: {
            // The distance from VitInc serves as the index into kAttrTypes, so these five kinds
            // must stay consecutive and in the order of that table.
            const AttrType attribute = kAttrTypes[static_cast<int>(buff.id) - static_cast<int>(VitInc)];
            EndRaise(*unit, buff, [&] { Battle_ChangeAttr(*unit, attribute, -buff.num); });
            break;
        }
        case WeaponAttr: EndRaise(*unit, buff, [&] { Battle_ChangeWeaponAttrs(*unit, -buff.num); }); break;
        case DefInc:
            EndRaise(*unit, buff, [&] {
                unit->P_DEF /= buff.num;
                unit->M_DEF /= buff.num;
            });
            break;
        case Shield:
            unit->H_maxShe -= buff.num;
            // The maximum falls first, then the shield is cut to it: with 80 of 100 left and a num
            // of 50, 50 remain, while a shield already worn down to 30 keeps its 30.
            unit->SHE = std::min(unit->SHE, unit->H_maxShe);
            break;
        case DodgeInc: EndRaise(*unit, buff, [&] { unit->DOG_R -= buff.num; }); break;
        case SpeInc: unit->SPE -= buff.num; break;
        case PDefDec: unit->P_DEF += buff.num; break;
        case MDefDec: unit->M_DEF += buff.num; break;
        case Burning: StopShake(unit, ShakeCause::Burning); break;
        case freeze:
            StopShake(unit, ShakeCause::Frozen);
            unit->SPE += buff.num;
            break;
        default: break;
    }
}

bool IsSinging(const Fighter& unit) {
    return unit == battle().heroesInBattle[0] && unit->GetBuffWithID(BuffType::Singing);
}

// False for a buff that does nothing at the start of a turn.
bool ActAtTurnStart(const Fighter& unit, const Buff& buff) {
    switch (buff.id) {
        // A stun changes no health, so it returns before the redraw below.
        case BuffType::Stun: ShowText(unit, Language::Get("bat_msg_stun")); return true;
        case BuffType::Singing:
            if (!IsSinging(unit)) return false;
            HealAndShow(unit, buff.num);
            break;
        case BuffType::Burning: {
            const double change = Battle_ChangeHP(unit, buff.num, DamageType::Magical);
            ShowHarm(unit, HarmText(change, "bat_msg_burn"), TextTint::Magical);
            break;
        }
        case BuffType::Poison: {
            // Takes a share of the health the unit has now, not of its maximum: at 200 HP and a
            // num of 0.1 the raw harm is 20, before magical defence and shield.
            const double change = Battle_ChangeHP(unit, -(unit->HP * buff.num), DamageType::Magical);
            Port<BattleView>().BattleAnim(unit, FighterAnim::Hurt, HarmText(change, "bat_msg_poison"),
                                          TextTint::Magical);
            break;
        }
        default: return false;
    }
    RedrawBattle();
    return true;
}

}  // namespace

// The returned reference is the entry in the list itself, so a caller can still fill in fields
// such as gains or show.
Ref<Buff> AddBuff(HeroInDungeon& unit, std::string_view name, BuffType kind, int rounds, double num) {
    const Ref<Buff> buff = New<Buff>(name, kind, rounds);
    buff->num = num;
    return unit.buffList.emplace_back(buff);
}

Ref<Buff> AddHiddenBuff(HeroInDungeon& unit, std::string_view name, BuffType kind, int rounds, double num) {
    Ref<Buff> buff = AddBuff(unit, name, kind, rounds, num);
    buff->show = false;
    return buff;
}

void AddDefenceBuff(HeroInDungeon& unit, std::string_view name, int rounds, double factor) {
    const Ref<Buff> buff = AddBuff(unit, name, BuffType::DefInc, rounds, factor);
    // What the factor adds is kept: a cut of a defence in between must not change what the end takes back.
    const double physical = unit.P_DEF;
    const double magical = unit.M_DEF;
    unit.P_DEF *= factor;
    unit.M_DEF *= factor;
    // With a defence of 40 and a factor of 1.5 the gain kept is 20. If a cut of 10 comes in
    // between, the end leaves 50 - 20 = 30, whereas dividing 50 by 1.5 would leave about 33.
    buff->gains = GainsOf({{StatType::P_DEF, unit.P_DEF - physical}, {StatType::M_DEF, unit.M_DEF - magical}});
}

bool LosesTurn(const Fighter& unit) { return unit->GetBuffWithID(BuffType::Stun) || IsSinging(unit); }

Sequence PlayTurnStatuses(Fighter unit) {
    // The copies also keep the loop valid: harm dealt here can add a fury buff to the unit's own
    // list, and that list may change during a beat.
    const std::vector<Buff> buffs = Battle_get_combined_buffs(*unit);
    for (const Buff& buff : buffs) {
        if (ActAtTurnStart(unit, buff)) co_await Beat();
    }
}

void GameManager::Battle_BuffCheckout(const Fighter& unit) {
    std::vector<Ref<Buff>>& buffs = unit->buffList;
    // Walks backwards, so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(buffs) - 1; i >= 0; --i) {
        const Ref<Buff> buff = buffs[i];
        if (buff->roundsLeft > 0) --buff->roundsLeft;
        // An endless buff stays at -1: it is neither counted down nor ever equal to zero here.
        if (buff->roundsLeft != 0) continue;
        buffs.erase(buffs.begin() + i);
        // The local reference keeps the buff alive after it has left the list.
        Expire(unit, *buff);
    }
    for (const Ref<Skill>& skill : unit->skillList) {
        // The raise compounds, from 100 to 105 and then 110.25, and no buff records it, so it does
        // not expire.
        if (skill && skill->id == SkillType::Skill_MonBuff3 && unit->round < kQuickeningRounds)
            unit->SPE *= kQuickening;
    }
}

std::vector<Buff> GameManager::Battle_get_combined_buffs(const HeroInDungeon& unit) {
    std::vector<Buff> combined;
    for (const Ref<Buff>& buff : unit.buffList) {
        const auto same = std::ranges::find(combined, buff->id, &Buff::id);
        if (same == combined.end()) {
            combined.push_back(*buff);
            continue;
        }
        // Rounds and value are taken separately: 2 rounds at 0.1 and 5 rounds at 0.05 combine to 5
        // rounds at 0.1, which no single entry has.
        same->roundsLeft = std::max(same->roundsLeft, buff->roundsLeft);
        same->num = std::max(same->num, buff->num);
        if (buff->show && !same->show) {
            // A hidden buff's name is not meant for the player.
            same->show = true;
            same->name = buff->name;
            same->des = buff->des;
        }
    }
    return combined;
}
