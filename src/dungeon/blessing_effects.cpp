/*
 * Looks up a blessing's id in a constant table and runs the function found there, which changes
 * the run's attributes, health, mana, coins or sanity in place and returns the toast to show.
 * Changed attributes reach the derived status only when it is recomputed; that is left to the
 * caller, except in the two trades that fill a pool to its new maximum. An empty toast shows
 * nothing.
 */
#include "dungeon/blessing_effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_view.h"
#include "battle/damage.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

namespace BlessManager {
namespace {

using enum AttrType;

/// Every effect answers with its toast, or with nothing.
using Toast = std::string;

DungeonManager::Data& run() { return DungeonManager::data(); }

HeroInDungeon& hero() { return *run().hero; }

Toast Changed(const char* key) { return Language::Get(key) + " " + Language::Get("changed"); }

// Keeps fractions: 2.5 times 3 stays 7.5, where `Scale` would leave 7.
Toast ScaleUnrounded(AttrType attribute, double factor) {
    run().Attribute(attribute) *= factor;
    return Constant::GetNameForAttr(attribute) + " -> " + NumberText(run().Attribute(attribute));
}

Toast Scale(AttrType attribute, double factor) {
    double& points = run().Attribute(attribute);
    // Rounded down, so small values may gain nothing: 7 times 1.3 becomes 9, but 1 times 1.3 stays
    // 1.
    points = std::floor(points * factor);
    return Constant::GetNameForAttr(attribute) + " -> " + NumberText(points);
}

Toast ScaleAll(double factor) {
    // The single toasts are dropped in favour of one common message.
    for (const AttrType attribute : kAttrTypes) Scale(attribute, factor);
    return Changed("attribute");
}

Toast TradeHealthForDexterity(double health_factor, double dexterity_factor) {
    // HEL is the attribute, not the current health. The two calls may run in either order, which
    // makes no difference, because they touch different attributes.
    return Scale(HEL, health_factor) + "\n" + Scale(DEX, dexterity_factor);
}

Toast WalkOnWalls() {
    // The price is 30 percent of the current health, not of the maximum: at 50 HP it asks for a
    // change of -15.
    GameManager::Battle_ChangeHP(run().hero, -0.3 * hero().HP);
    return ScaleUnrounded(DEX, 3);
}

Toast TradeCoinsForVitality() {
    run().D_coins = 0;
    return ScaleUnrounded(VIT, 2);
}

Toast TradeSpiritForTheRest() {
    run().D_SPI = 0;
    // SPI is left out, as it has just been given up.
    for (const AttrType attribute : {VIT, HEL, DEX, LUC}) run().Attribute(attribute) *= 3;
    return Changed("attribute");
}

Toast RecoverSanity() {
    // Half of the present sanity, rounded down, comes on top: 25 becomes 37, and 1 stays 1.
    run().D_san += std::floor(run().D_san * 0.5);
    return Changed("san");
}

/// Leaves only `kept` of `price`, rounded down.
Toast BuySanity(int sanity, double& price, double kept) {
    // `price` refers to the pool itself, so this is the payment: 48 health at 0.2 leaves 9, and a
    // factor of 0 takes everything.
    price = std::floor(price * kept);
    run().D_san += sanity;
    return Language::Get("get") + " " + NumberText(sanity) + " " + Language::Get("san");
}

// These two recompute first, so that they fill the pool which the blessing itself has doubled.
Toast TradeHealthForMana() {
    // Set from the maximum, not from the current health: with a maximum of 101 it becomes 50.
    hero().HP = std::floor(hero().H_maxHp * 0.5);
    DungeonManager::UpdateHeroStatus();
    hero().MP = hero().H_maxMp;
    return {};
}

Toast TradeManaForHealth() {
    hero().MP = 0;
    DungeonManager::UpdateHeroStatus();
    hero().HP = hero().H_maxHp;
    return {};
}

/// The factor itself is part of the status formulas.
Toast AnnounceMaxHealth() { return Changed("hp_bar"); }

Toast Heal(double share) {
    // The share counts from the maximum: 0.3 of 200 asks for 60. The number shown is the one that
    // `Battle_ChangeHP` returns.
    const double healed = GameManager::Battle_ChangeHP(run().hero, share * hero().H_maxHp);
    Port<BattleView>().BattleAnim(run().hero, FighterAnim::Heal, "+" + NumberText(healed), TextTint::Heal);
    return Changed("hp_bar");
}

// The effect is a plain function pointer, so a lambda in the table cannot capture; its numbers
// stand in its body.
struct InstantEffect {
    std::string_view id;
    Toast (*apply)();
};

// "Bless_DodgeGamble" needs no entry: the recomputed status does all that it promises.
constexpr InstantEffect kInstantEffects[] = {
    {"Bless_vitBlessS", [] { return Scale(VIT, 1.3); }},
    {"Bless_vitBlessM", [] { return Scale(VIT, 2); }},
    {"Bless_vitBlessL", [] { return Scale(VIT, 3); }},
    {"Bless_helBlessS", [] { return Scale(HEL, 1.3); }},
    {"Bless_helBlessM", [] { return Scale(HEL, 2); }},
    {"Bless_helBlessL", [] { return Scale(HEL, 3); }},
    {"Bless_spiBlessS", [] { return Scale(SPI, 1.3); }},
    {"Bless_spiBlessM", [] { return Scale(SPI, 2); }},
    {"Bless_spiBlessL", [] { return Scale(SPI, 3); }},
    {"Bless_dexBlessS", [] { return Scale(DEX, 1.3); }},
    {"Bless_dexBlessM", [] { return Scale(DEX, 2); }},
    {"Bless_dexBlessL", [] { return Scale(DEX, 3); }},
    {"Bless_lucBlessS", [] { return Scale(LUC, 1.3); }},
    {"Bless_lucBlessM", [] { return Scale(LUC, 2); }},
    {"Bless_lucBlessL", [] { return Scale(LUC, 3); }},
    {"Bless_DexUp", [] { return Scale(DEX, 1.5); }},
    {"Bless_LucUp", [] { return Scale(LUC, 1.5); }},
    {"Bless_LucCostSan", [] { return ScaleUnrounded(LUC, 4); }},
    {"Bless_walkOnWall", WalkOnWalls},
    {"Bless_candleForVit", TradeCoinsForVitality},
    {"Bless_monk", [] { return TradeHealthForDexterity(0.7, 1.7); }},
    {"Bless_monk2", [] { return TradeHealthForDexterity(0.3, 3); }},
    {"Bless_Dice6", [] { return ScaleAll(0.5); }},
    {"Bless_NoWeapon", [] { return ScaleAll(1.5); }},
    {"Bless_SpiToAttr", TradeSpiritForTheRest},
    {"Bless_SanRecover", RecoverSanity},
    {"Bless_SanFromHp", [] { return BuySanity(15, hero().HP, 0.2); }},
    {"Bless_SanFromCoin", [] { return BuySanity(20, run().D_coins, 0); }},
    {"Bless_mpForSan", [] { return BuySanity(10, hero().MP, 0); }},
    {"Bless_MpFromHp", TradeHealthForMana},
    {"Bless_MpToHp", TradeManaForHealth},
    {"Bless_MaxHpS", AnnounceMaxHealth},
    {"Bless_MaxHpM", AnnounceMaxHealth},
    {"Bless_MaxHpL", AnnounceMaxHealth},
    {"Bless_HPBlessS", [] { return Heal(0.3); }},
    {"Bless_HPBlessM", [] { return Heal(0.6); }},
    {"Bless_HPBlessL", [] { return Heal(0.8); }},
    {"Bless_HPBlessXL", [] { return Heal(1); }},
};

}  // namespace

void ApplyInstantEffect(std::string_view id) {
    const InstantEffect* effect = std::ranges::find(kInstantEffects, id, &InstantEffect::id);
    // A failed search gives the end of the table, which must not be read.
    if (effect == std::end(kInstantEffects)) return;
    if (const Toast toast = effect->apply(); !toast.empty()) ViewManager::PopUpMessage(toast);
}

}  // namespace BlessManager
