// Commands that stage a fight on the dungeon screen.

#include "battle/buffs.h"
#include "battle/scheduler.h"
#include "battle/setup.h"
#include "battle/show.h"
#include "core/language.h"
#include "dungeon_view/battle/banners.h"
#include "support/play/commands.h"

namespace {

using Args = const Arguments&;

// Words after the room type fill the monster slots in order, so the word at index 1 lands in slot
// 0. The count check keeps that index within the slots.
void PrepareFight(Driver&, Args args) {
    const std::optional<RoomType> room = ParseEnum<RoomType>(args.Word(0));
    if (!room || args.Count() > 1 + kMonsterSlots) throw StepFailure("expected a room type and up to three monsters");
    // A fight already running is stopped before its monsters are replaced.
    GameManager::StopFighting();
    GameManager::InitMonster(*room, args.Word(1));
    // The assignment empties every slot and yields the list itself, so only the monsters named in
    // the command stand in the fight.
    MonsterSlots& slots = GameManager::battle().monstersInBattle = {};
    for (size_t i = 1; i < args.Count(); ++i)
        slots[i - 1] = GameManager::SummonMonster(args.Word(i), MonsterGroup::Ordinary);
    // The fight starts from the callback handed to the opening animation, not here. The lambda
    // copies the room because it may run after this function has returned.
    ViewDungeon::BattleBeginAnim(
        room == RoomType::BossRoom, [room] { GameManager::StartFighting(*room); }, Language::Get("info_39"));
}

// The name under which the game itself gives a buff of this kind, so that pictures show what a player would see.
std::string NameOf(BuffType kind) {
    // Kinds listed here have text keys that do not follow the pattern; the rest are looked up as
    // "buff_" plus the enum's name.
    switch (kind) {
        case BuffType::Burning: return Language::Get("bat_msg_burn");
        case BuffType::Stun: return Language::Get("bat_msg_stun");
        case BuffType::freeze: return Language::Get("bat_msg_freeze");
        case BuffType::Poison: return Language::Get("bat_msg_poison");
        case BuffType::DmgInc: return Language::Get("Bless_KillForDmg");
        default: return Language::Get("buff_" + EnumName(kind));
    }
}

// The first two arguments are a side and a slot.
Fighter FighterAt(Args args) {
    const BattleState& fight = GameManager::battle();
    // Any side other than "monster" means the heroes.
    const Fighter& unit =
        args.Word(0) == "monster" ? fight.monstersInBattle.at(args.Whole(1)) : fight.heroesInBattle.at(args.Whole(1));
    if (!unit) throw StepFailure("expected a filled slot");
    return unit;
}

void GiveBuff(Driver&, Args args) {
    constexpr int kRounds = 3;
    const std::optional<BuffType> kind = ParseEnum<BuffType>(args.Word(2));
    if (!kind) throw StepFailure("expected a kind of buff");
    AddBuff(*FighterAt(args), NameOf(*kind), *kind, kRounds, 1);
    RedrawBattle();
}

void SetHealth(Driver&, Args args) {
    const Fighter unit = FighterAt(args);
    // The gain has to be taken before the health is overwritten. Going from 40 to 100 shows a heal
    // of 60, while going from 100 to 40 shows none.
    const double gain = args.Number(2) - unit->HP;
    unit->HP = args.Number(2);
    if (gain > 0) ShowHeal(unit, gain);
    RedrawBattle();
}

void SetEveryonesHealth(Driver&, Args args) {
    // Current and maximum health get the same value, so each fighter ends up at full health.
    const auto fill = [health = args.Number(0)](std::span<const Fighter> side) {
        for (const Fighter& unit : Occupants(side)) unit->HP = unit->H_maxHp = health;
    };
    fill(GameManager::battle().heroesInBattle);
    fill(GameManager::battle().monstersInBattle);
    RedrawBattle();
}

}  // namespace

void AddFights(Commands& commands) {
    commands.insert({
        {"prepare fight", PrepareFight},
        {"give buff", GiveBuff},
        {"set health", SetHealth},
        {"set fighters-hp", SetEveryonesHealth},
    });
}
