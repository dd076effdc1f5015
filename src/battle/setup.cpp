#include "battle/setup.h"

#include <algorithm>

#include "battle/battle_view.h"
#include "battle/damage.h"
#include "battle/scheduler.h"
#include "core/key_value_store.h"
#include "core/notices.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "engine/base/state.h"

namespace GameManager {
namespace {

void ResetState(RoomType room) {
    StopFighting();
    BattleState& state = battle();
    state.fighting = true;
    state.fightRoomType = room;
    state.buffSkillCoolDown = 0;
    state.heroTimeline = {};
    state.monsterTimeline = {};
}

// Health and mana carry over from the last fight, and so do the dolls' buffs.
void ReadyParty() {
    DungeonManager::UpdateHeroStatus();
    InitHeros();
    const Fighter& hero = battle().heroesInBattle[0];
    for (const Ref<Skill>& skill : hero->skillList) {
        if (skill) skill->coolDownLeft = 0;
    }
    for (const Fighter& unit : Occupants(battle().heroesInBattle)) {
        unit->THREAT = 0;
        if (unit != hero) unit->skillfuel = unit->fuel_start;
    }
}

// True once in a player's life.
bool MeetsFirstMagicMonster() {
    const auto is_magical = [](const Fighter& monster) { return monster && monster->DmgType == DamageType::Magical; };
    if (std::ranges::none_of(battle().monstersInBattle, is_magical)) return false;
    if (DataManager::Zr_GetInt_InOtherKeyValueSavePairs(PrefKey::FirstMagicMonster) != 0) return false;
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(PrefKey::FirstMagicMonster, 1);
    return true;
}

}  // namespace

void InitHeros() {
    const DungeonManager::Data& run = DungeonManager::data();
    HeroSlots& slots = battle().heroesInBattle;
    slots = {run.hero};
    std::copy_n(run.dollsOnBat.begin(), std::min(run.dollsOnBat.size(), slots.size() - 1), slots.begin() + 1);
}

void StartFighting(RoomType room) {
    BattleView& view = Port<BattleView>();
    view.StepDollsForward();
    ResetState(room);
    ReadyParty();
    if (room == RoomType::BossRoom) SummonBossEscorts();
    ExchangeMonsterTransform(battle().monstersInBattle, room);
    view.InitBattleground(room);
    view.ResetBattleTimeLine();

    // A change of nothing, so that a hero who comes in wounded is furious from the start.
    Battle_ChangeHP(battle().heroesInBattle[0], 0);

    if (MeetsFirstMagicMonster()) {
        ConversationManager::StartConversation("magic_monster_hint", StartOneRoundBattle);
    } else {
        StartOneRoundBattle();
    }
}

}  // namespace GameManager
