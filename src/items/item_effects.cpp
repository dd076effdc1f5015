/*
 * Maps item ids to what they do in a run. Each row of kRules pairs an id with an effect for the
 * map, one for battle and a strength; FindItemRule hands the row to the caller, who builds an
 * ItemUse and calls the effect. Some effects change a fighter or the run data at once, while
 * others only queue a battle event that waits for the round to be started. Threat from healing is
 * credited to the giver, and only in a fight.
 */
#include "items/item_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/action.h"
#include "battle/buffs.h"
#include "battle/threat.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "items/item_use.h"

namespace {

using enum AttrType;

constexpr int kItemBuffRounds = 4;

double PotionFactor() { return DungeonManager::IfHaveDreamItem("DItem_1") ? 3 : 1; }

// A whole share is exact even of a maximum that the gamble has halved to a fraction.
double Portion(double maximum, double share, double factor = 1) {
    // The factor is left out for a full share. Of 1005, a share of 0.3 gives 301, or 904 with a
    // factor of 3.
    return share >= 1 ? maximum : std::floor(maximum * share * factor);
}

void ToastGain(const std::string& what, double gain) { ViewManager::PopUpMessage(what + " +" + NumberText(gain)); }

std::string NewValueText(std::string_view stat_key, double value) {
    return Format(Language::Get("info_285"), Language::Get(stat_key), ToInt64(value));
}

void CreditHeal(const ItemUse& use, double heal) {
    if (GameManager::battle().fighting) GameManager::UpdateThreat(use.giver, 0, heal);
}

void RestoreHealth(const ItemUse& use, double amount) {
    // Only the health really gained is credited: 300 restored at 900 of 1000 counts as 100.
    const double before = use.taker->HP;
    use.taker->HP = std::min(before + amount, use.taker->H_maxHp);
    CreditHeal(use, use.taker->HP - before);
}

void HealShare(const ItemUse& use) { RestoreHealth(use, Portion(use.taker->H_maxHp, use.value, PotionFactor())); }

// The factor raises flat amounts too, so 500 becomes 1500 with the dream item; the maximum still
// caps the result.
void HealFlat(const ItemUse& use) { RestoreHealth(use, use.value * PotionFactor()); }

void RestoreMana(HeroInDungeon& unit, double amount) { unit.MP = std::min(unit.MP + amount, unit.H_maxMp); }

void ManaShare(const ItemUse& use) {
    // A doll pays its skills in mana that it never had, so a full refill cannot be a sum.
    if (use.value >= 1) use.taker->MP = use.taker->H_maxMp;
    // After a full refill the cap keeps the value at the maximum. From -40 of 100 the sum alone
    // would have stopped at 60.
    RestoreMana(*use.taker, Portion(use.taker->H_maxMp, use.value));
}

void ManaFlat(const ItemUse& use) { RestoreMana(*use.taker, use.value); }

void Revive(const ItemUse& use) {
    // Health is set, not added, which suits a taker who is down. The lower limit of 1 lets
    // strength 0 still raise the fallen, as with Item_BA_39.
    use.taker->HP = std::max(1.0, Portion(use.taker->H_maxHp, use.value));
    // Credits the plain share, so strength 0 credits nothing although 1 health is given.
    CreditHeal(use, use.taker->H_maxHp * use.value);
}

// By a share of the hero's attribute at home.
template <AttrType kAttribute>
void Tonic(const ItemUse& use) {
    // The base is the value at home, not the run's, so a second dose adds the same again: 55 at
    // 0.3 gives 16 each time.
    const double gain = std::floor(DataManager::CurHero().Attribute(kAttribute) * use.value);
    DungeonManager::data().Attribute(kAttribute) += gain;
    ToastGain(Constant::GetNameForAttr(kAttribute), gain);
}

void Calm(const ItemUse& use) {
    DungeonManager::data().D_san += use.value;
    ToastGain(Language::Get("san"), use.value);
}

void Harden(double& defence, double share, std::string_view stat_key) {
    // Taken from the current defence, so uses build on each other: 101 at 0.25 goes to 126, then
    // to 157.
    const double gain = std::floor(defence * share);
    defence += gain;
    ToastGain(Language::Get(stat_key), gain);
}

void HardenBody(const ItemUse& use) { Harden(use.giver->P_DEF, use.value, "sta_P_DEF"); }

void HardenMind(const ItemUse& use) { Harden(use.giver->M_DEF, use.value, "sta_M_DEF"); }

void BuffDefence(const ItemUse& use) {
    AddDefenceBuff(*use.giver, Language::Get(use.id), kItemBuffRounds, use.value);
    ViewManager::PopUpMessage(NewValueText("sta_P_DEF", use.giver->P_DEF) +
                              NewValueText("sta_M_DEF", use.giver->M_DEF));
}

void BuffAttack(const ItemUse& use, BuffType kind, std::string_view stat_key, double attack) {
    AddBuff(*use.giver, Language::Get(use.id), kind, kItemBuffRounds, use.value);
    // `attack` was read before the buff was added and is multiplied here just for the text: 200 at
    // 1.5 shows 300.
    ViewManager::PopUpMessage(NewValueText(stat_key, attack * use.value));
}

void BuffMight(const ItemUse& use) { BuffAttack(use, BuffType::PDmgInc, "sta_P_ATK", use.giver->P_ATK); }

void BuffMagic(const ItemUse& use) { BuffAttack(use, BuffType::MDmgInc, "sta_M_ATK", use.giver->M_ATK); }

void Escape(const ItemUse&) { GameManager::OneStepBack(); }

void QueueAction(const ItemUse& use, std::string_view msg, double num) {
    // Goes to the front, ahead of events already waiting, and takes effect only when the round is
    // run.
    GameManager::battle().eventList.push_front(MakeBattleEvent(use.giver, msg, num));
}

void CutDefences(const ItemUse& use) { QueueAction(use, BattleMsg::kCutMonsterDefence, use.value); }

// The share is negated: strength 0.1 queues -0.1.
void Bomb(const ItemUse& use) { QueueAction(use, BattleMsg::kHurtMonstersShare, -use.value); }

// In a fight these potions heal the hero, whoever was pointed at.
void HealHero(const ItemUse& use) {
    // Capped at the full share, since 0.5 with a factor of 3 would come to 1.5.
    QueueAction(use, BattleMsg::kHealShare, std::min(1.0, use.value * PotionFactor()));
}

// Item_BA_13 to Item_BA_16 heal the taker at once on the map but queue a heal for the giver in
// battle, whereas Item_BA_27 to Item_BA_33 act at once in both.
constexpr ItemRule kRules[] = {
    {"Item_BA_0", nullptr, CutDefences, 0.2},  {"Item_BA_1", nullptr, Escape},
    {"Item_BA_2", nullptr, HardenMind, 0.25},  {"Item_BA_3", nullptr, HardenMind, 0.5},
    {"Item_BA_4", nullptr, HardenBody, 0.25},  {"Item_BA_5", nullptr, HardenBody, 0.5},
    {"Item_BA_6", nullptr, Bomb, 0.1},         {"Item_BA_7", nullptr, Bomb, 0.2},
    {"Item_BA_8", nullptr, Bomb, 0.4},         {"Item_BA_9", nullptr, Bomb, 0.6},
    {"Item_BA_10", nullptr, BuffDefence, 1.3}, {"Item_BA_11", nullptr, BuffDefence, 1.5},
    {"Item_BA_12", nullptr, BuffDefence, 1.8}, {"Item_BA_13", HealShare, HealHero, 0.3},
    {"Item_BA_14", HealShare, HealHero, 0.5},  {"Item_BA_15", HealShare, HealHero, 0.7},
    {"Item_BA_16", HealShare, HealHero, 1},    {"Item_BA_17", nullptr, BuffMight, 1.5},
    {"Item_BA_18", nullptr, BuffMight, 2},     {"Item_BA_19", nullptr, BuffMight, 3},
    {"Item_BA_20", nullptr, BuffMagic, 1.5},   {"Item_BA_21", nullptr, BuffMagic, 2},
    {"Item_BA_22", nullptr, BuffMagic, 3},     {"Item_BA_23", ManaShare, ManaShare, 0.3},
    {"Item_BA_24", ManaShare, ManaShare, 0.5}, {"Item_BA_25", ManaShare, ManaShare, 0.8},
    {"Item_BA_26", ManaShare, ManaShare, 1},   {"Item_BA_27", HealShare, HealShare, 0.2},
    {"Item_BA_28", HealFlat, HealFlat, 500},   {"Item_BA_29", HealFlat, HealFlat, 1000},
    {"Item_BA_30", HealFlat, HealFlat, 2000},  {"Item_BA_31", HealFlat, HealFlat, 5000},
    {"Item_BA_32", HealFlat, HealFlat, 10000}, {"Item_BA_33", HealFlat, HealFlat, 20000},
    {"Item_BA_34", ManaFlat, ManaFlat, 20},    {"Item_BA_35", ManaFlat, ManaFlat, 50},
    {"Item_BA_36", ManaFlat, ManaFlat, 100},   {"Item_BA_37", ManaFlat, ManaFlat, 300},
    {"Item_BA_38", ManaFlat, ManaFlat, 500},   {"Item_BA_39", Revive, Revive, 0},
    {"Item_BA_40", Revive, Revive, 0.3},       {"Item_BA_41", Revive, Revive, 0.6},
    {"Item_BA_42", Revive, Revive, 1},         {"Item_DU_0", Tonic<HEL>, nullptr, 0.3},
    {"Item_DU_1", Tonic<DEX>, nullptr, 0.3},   {"Item_DU_2", Tonic<LUC>, nullptr, 0.3},
    {"Item_DU_3", Tonic<VIT>, nullptr, 0.3},   {"Item_DU_4", Tonic<DEX>, nullptr, 0.5},
    {"Item_DU_6", Tonic<SPI>, nullptr, 0.3},   {"Item_DU_7", Calm, nullptr, 5},
    {"Item_DU_8", Calm, nullptr, 10},          {"Item_DU_9", Calm, nullptr, 10},
    {"Item_DU_10", Calm, nullptr, 10},         {"Item_DU_11", Calm, nullptr, 20},
    {"Item_DU_12", Calm, nullptr, 30},         {"Item_DU_13", Calm, nullptr, 30},
};

}  // namespace

ItemRule FindItemRule(std::string_view id) {
    // The search compares whole ids, so Item_BA_1 does not match Item_BA_10. Callers must test an
    // effect for null before calling it.
    const auto* rule = std::ranges::find(kRules, id, &ItemRule::id);
    return rule == std::end(kRules) ? ItemRule() : *rule;
}

// Decided by the map effect alone, so a new revive item counts as soon as its row names Revive
// there.
bool ItemManager::IsReviveItem(std::string_view id) { return FindItemRule(id).on_map == Revive; }
