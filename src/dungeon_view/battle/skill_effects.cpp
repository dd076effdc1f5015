/*
 * Plays the skills' effects on the battleground and keeps the monsters' shakes running. A shake's
 * handle is filed under its slot and cause in the screen's state, so StopShake ends the one that
 * StartShake began and leaves a shake of another cause alone.
 */
#include "dungeon_view/battle/skill_effects.h"

#include <map>
#include <utility>

#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/state.h"
#include "shell/effects/skill_effects.h"

namespace ViewDungeon {
namespace {

struct Shakes {
    std::map<std::pair<int, ShakeCause>, SequenceHandle> running;
};

SequenceHandle& ShakeOf(int slot, ShakeCause cause) { return ScreenState<Shakes>().running[{slot, cause}]; }

}  // namespace

void PlaySkillEffect(const SkillEffectPlay& play) {
    const Node ground = FindOnPage("Battleground");
    const MonsterSlots& monsters = GameManager::Get_monsters_onbat();
    ground.Run(ViewManager::AnimationPlayer(play, ground, {monsters.begin(), monsters.end()}));
}

void StartShake(int monster_slot, ShakeCause cause) {
    // Runs before the slot is checked, so a slot that has been emptied loses its old shake too.
    StopShake(monster_slot, cause);
    const Node slot = MonsterSlot(monster_slot);
    if (const Fighter& monster = GameManager::Get_monster_onbat_by_index(monster_slot))
        ShakeOf(monster_slot, cause) = slot.Run(ViewManager::Shake(slot, monster));
}

void StopShake(int monster_slot, ShakeCause cause) { ShakeOf(monster_slot, cause).Stop(); }

}  // namespace ViewDungeon
