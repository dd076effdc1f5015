#include "battle/show.h"

#include "core/language.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

void RedrawBattle() { Port<BattleView>().RefreshBattleground(); }

void ShowAnim(const Fighter& unit, FighterAnim anim) {
    Port<BattleView>().BattleAnim(unit, anim, {}, TextTint::Physical);
}

void ShowText(const Fighter& unit, const std::string& text) {
    Port<BattleView>().BattleAnim(unit, FighterAnim::None, text, TextTint::Physical);
}

void ShowHeal(const Fighter& unit, double amount) {
    Port<BattleView>().BattleAnim(unit, FighterAnim::Heal, "+" + NumberText(amount), TextTint::Heal);
}

void ShowHarm(const Fighter& unit, const std::string& text, TextTint tint) {
    const FighterAnim anim = GameManager::Battle_isAlive(unit) ? FighterAnim::Hurt : FighterAnim::Death;
    Port<BattleView>().BattleAnim(unit, anim, text, tint);
}

std::string HarmText(double change, std::string_view cause_key) {
    return Format("{0:N0}({1:S})", change, Language::Get(cause_key));
}

void StopShakes(int monster_slot) {
    Port<BattleView>().StopShake(monster_slot, ShakeCause::Burning);
    Port<BattleView>().StopShake(monster_slot, ShakeCause::Frozen);
}
