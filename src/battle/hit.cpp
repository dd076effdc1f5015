/*
 * Works out one blow in a short-lived object that carries the damage and two tallies from step to
 * step. The damage is altered first; then an instant kill ends the blow at once, or a dodge roll
 * decides between a miss and a landing. Blessings and buffs come after the landing, because some
 * scale with damage that a critical hit may have raised. Health lost and regained is summed along
 * the way and turned into threat at the end, after a miss too. Fallen fighters keep their slots
 * until Battle_AfterAttackCheck or BuryDeadMonsters deals with them.
 */
#include "battle/hit.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs.h"
#include "battle/chance.h"
#include "battle/damage.h"
#include "battle/show.h"
#include "battle/threat.h"
#include "core/audio_manager.h"
#include "core/language.h"
#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

namespace GameManager {
namespace {

constexpr int kRecklessFumbleChance = 51;
constexpr double kRecklessFactor = 5;
constexpr double kHealthPerHit = 0.01;
constexpr int kOverpowerSanity = 3;
constexpr double kExecuteBelow = 0.2;
constexpr double kDodgeComboStep = 10;
constexpr double kDodgeComboLimit = 90;
constexpr int kDodgeComboRounds = 4;
constexpr int kStatusRounds = 3;
constexpr int kBurnRounds = 5;
constexpr size_t kMostBuffsToIgnite = 2;
constexpr double kIgniteShare = 0.5;

// `change` is negative for a loss, so -1 is still a graze while -1.5 takes the colour of its type.
TextTint TintOf(DamageType type, double change) {
    if (change >= -1) return TextTint::Graze;
    return type == DamageType::Physical ? TextTint::Physical : TextTint::Magical;
}

class Hit {
public:
    Hit(Fighter giver, Fighter taker, double damage, DamageType type, ElementTag element)
        : giver_(std::move(giver)), taker_(std::move(taker)), damage_(damage), type_(type), element_(element) {}

    void Resolve() {
        AudioManager::PlaySound("attack");
        WindUp();
        // An instant kill skips the dodge roll, the on-hit effects, the reflection and the threat;
        // only WindUp has taken effect by then.
        if (KillsOutright()) return Crush();
        if (!giver_->CheckBless("Bless_hit100") && RollPercent(taker_->DOG_R)) {
            Miss();
        } else {
            Land();
            ApplyBlessings();
            // By index: an effect may rouse the giver's fury, which lengthens the list.
            for (size_t i = 0; i < giver_->buffList.size(); ++i) ApplyOnHit(*giver_->buffList[i]);
            Reflect();
        }
        UpdateThreat(giver_, dealt_, healed_);
    }

private:
    void WindUp() {
        // Comes before the all-in factor, so a fumble does not always end at 1: with both
        // blessings it makes 10, and a success on 20 damage makes 20 * 5 * 10 = 1000.
        if (giver_->CheckBless("Bless_Reckless")) {
            damage_ = RollPercent(kRecklessFumbleChance) ? 1 : damage_ * kRecklessFactor;
        }
        if (giver_->CheckBless("Bless_allIN")) damage_ *= kAllInFactor;
        if (giver_->CheckBless("Bless_HpFromHit")) {
            // Paid before the dodge roll, so a miss heals as well. A maximum of 60 would give 0.6,
            // which is raised to 1.
            const double amount = std::max(1.0, kHealthPerHit * giver_->H_maxHp);
            healed_ = Battle_ChangeHP(giver_, amount);
            ShowHeal(giver_, amount);
        }
    }

    bool KillsOutright() {
        // Only the first slot of a boss room holds a boss; its escorts count as ordinary prey.
        const auto is_boss = [](const Fighter& unit) {
            return battle().fightRoomType == RoomType::BossRoom && unit == battle().monstersInBattle[0];
        };
        if (DungeonManager::IfHaveDreamItem("DItem_11") && !is_boss(taker_) && !is_boss(giver_)) return true;
        if (giver_->GetBuffWithID(BuffType::NonBossKill) && !is_boss(taker_)) return true;
        // Asked after the two free kills, so that the hero pays sanity only when this one decides.
        // Bosses are not spared, here or below.
        if (giver_->GetBuffWithID(BuffType::HPKill) && giver_->HP > taker_->HP) {
            if (giver_ == DungeonManager::data().hero) DungeonManager::SpendSan(kOverpowerSanity);
            return true;
        }
        return giver_->CheckBless("Bless_execute") && taker_->HP < kExecuteBelow * taker_->H_maxHp;
    }

    void Crush() {
        taker_->HP = 0;
        ShowAnim(giver_, FighterAnim::Attack);
        ShowHarm(taker_, Language::Get("bat_msg_crush"), TextTint::Physical);
        RedrawBattle();
    }

    void Miss() {
        ShowAnim(giver_, FighterAnim::Attack);
        ShowText(taker_, Language::Get("bat_msg_miss"));
        // From a dodge of 85 the step is 5, and `gains` records 5 although the buff's number is
        // 10. At 90 or more no further buff is added.
        if (taker_->CheckBless("Bless_DodgeCombo") && taker_->DOG_R < kDodgeComboLimit) {
            const Ref<Buff> combo = AddBuff(*taker_, Language::Get("Bless_DodgeCombo"), BuffType::DodgeInc,
                                            kDodgeComboRounds, kDodgeComboStep);
            // Near the limit the step is cut short, and only what it added is taken off again.
            const double before = taker_->DOG_R;
            taker_->DOG_R = std::min(before + kDodgeComboStep, kDodgeComboLimit);
            combo->gains = GainsOf({{StatType::DOG_R, taker_->DOG_R - before}});
        }
    }

    void Land() {
        const bool critical = RollPercent(giver_->CRI_R);
        // Raises the stored damage itself, so that ignition, draining and splash later in the same
        // hit grow with the critical hit.
        if (critical) damage_ *= giver_->CRI;
        const double change = Battle_ChangeHP(taker_, -damage_, type_, element_, giver_);
        dealt_ = -change;

        std::string text = NumberText(change);
        if (critical) text += Language::Get("bat_msg_criHit");
        if (Constant::If_tag_conflict(taker_->ele_tag, element_)) text = Language::Get("info_13") + "\n" + text;
        ShowAnim(giver_, FighterAnim::Attack);
        ShowHarm(taker_, text, TintOf(type_, change));
        RedrawBattle();
    }

    void ApplyBlessings() {
        // Two buffs still let the taker ignite, three do not. A hit of 80 leaves a fire of -40 a
        // round.
        if (giver_->CheckBless("Bless_burn") && taker_->buffList.size() <= kMostBuffsToIgnite) {
            Inflict("bat_msg_burn", BuffType::Burning, kStatusRounds, -kIgniteShare * damage_);
        }
        if (giver_->CheckBless("Bless_MpFromHit")) {
            // Rounded down, so a very small maximum may yield 0. The cap also pulls back mana that
            // a kill reward had pushed over the maximum.
            const double mana = std::floor(giver_->H_maxMp * Random::Float(0.01f, 0.2f));
            giver_->MP = std::min(giver_->MP + mana, giver_->H_maxMp);
        }
    }

    void ApplyOnHit(const Buff& buff) {
        switch (buff.id) {
            case BuffType::StunATK:
                if (Triggers(buff)) Stun(ToInt(buff.num));
                break;
            case BuffType::BurnATK: Burn(buff.num); break;
            case BuffType::FreezeATK: Freeze(taker_->SPE * buff.num); break;
            case BuffType::PoisonATK: Inflict("bat_msg_poison", BuffType::Poison, kStatusRounds, buff.num); break;
            case BuffType::WaterATK: Drench(buff.num); break;
            case BuffType::SuckATK:
                if (Triggers(buff)) healed_ += HealAndShow(giver_, damage_ * buff.num);
                break;
            case BuffType::AOE: Splash(buff); break;
            default: break;
        }
    }

    void Inflict(std::string_view name_key, BuffType status, int rounds, double num) {
        ShowText(taker_, AddBuff(*taker_, Language::Get(name_key), status, rounds, num)->name);
    }

    void Stun(int rounds) {
        Port<BattleView>().SetActor(taker_);
        Inflict("bat_msg_stun", BuffType::Stun, rounds, 0);
    }

    // A fire that already burns is fed instead.
    void Burn(double per_turn) {
        Port<BattleView>().SetActor(taker_);
        const Ref<Buff> fire = taker_->GetBuffWithID(BuffType::Burning);
        if (!fire) return Inflict("bat_msg_burn", BuffType::Burning, kBurnRounds, per_turn);
        // Strength and rounds are replaced, not added up: a fire with one round left is back at
        // five, even if the new one is weaker.
        fire->num = per_turn;
        fire->roundsLeft = kBurnRounds;
        ShowText(taker_, Language::Get("bat_msg_burn"));
    }

    void Freeze(double speed_lost) {
        Port<BattleView>().SetActor(taker_);
        // The buff keeps the very amount that was taken off, not the share: at 0.3 a speed of 10
        // falls to 7 and the buff holds 3.
        taker_->SPE -= speed_lost;
        Inflict("bat_msg_freeze", BuffType::freeze, kStatusRounds, speed_lost);
    }

    void Drench(double amount) {
        const double change = Battle_ChangeHP(taker_, amount, DamageType::Magical);
        ShowHarm(taker_, NumberText(change), TextTint::Physical);
        dealt_ -= change;
    }

    void Splash(const Buff& buff) {
        if (!IsMonster(taker_)) return;
        for (const Fighter& monster : battle().monstersInBattle) {
            if (!monster || monster == taker_) continue;
            // A share of the full damage for each neighbour, with no dodge roll: 100 at 0.4 tries
            // for 40. The element is the giver's own, not the blow's.
            const double change = Battle_ChangeHP(monster, -damage_ * buff.num, type_, giver_->ele_tag, giver_);
            ShowHarm(monster, NumberText(change) + " " + buff.name, TintOf(type_, change));
            dealt_ -= change;
        }
    }

    void Reflect() {
        const Ref<Buff> thorns = taker_->GetBuffWithID(BuffType::DmgReflect);
        if (!thorns) return;
        // A fixed amount, however hard the blow was, in the taker's type and element. It may bring
        // the giver down, which Battle_AfterAttackCheck looks for.
        const double change = Battle_ChangeHP(giver_, -thorns->num, taker_->DmgType, taker_->ele_tag, taker_);
        ShowHarm(giver_, NumberText(change) + " " + Language::Get("bat_msg_reflect"), TintOf(taker_->DmgType, change));
        if (IsMonster(taker_)) dealt_ -= change;
    }

    const Fighter giver_;
    const Fighter taker_;
    double damage_;
    const DamageType type_;
    const ElementTag element_;
    // What the giver earns threat for.
    double dealt_ = 0;
    double healed_ = 0;
};

}  // namespace

void Battle_Attack(Fighter giver, Fighter taker, double damage, DamageType type, ElementTag element) {
    Hit(std::move(giver), std::move(taker), damage, type, element).Resolve();
}

}  // namespace GameManager
