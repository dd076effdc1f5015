/*
 * Drives the time bars of both sides. A reset empties them at once; a refresh reads the timelines
 * of the current fight and tweens the bars of the slots that hold a fighter.
 */
#include "dungeon_view/battle/time_lines.h"

#include "dungeon/run.h"
#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/doll_cards.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// Slot 0 has its bar on the status panel; the other party slots carry their own.
Node HeroSideBar(int slot) { return slot == 0 ? FindOnPage("Status/Bars/TLine") : PartySlot(slot).Find("TLine"); }

Node MonsterBar(int slot) { return MonsterSlot(slot).Find("Header/TLine"); }

// The actor's bar ignores `per`: it runs to 1 and drops to 0 when the tween completes.
void HelperRefreshTimeLine(const Node& bar, double per, float time, bool to_zero) {
    const Tween run = TweenBar(bar, to_zero ? 1 : per, time);
    if (to_zero) run.OnComplete([bar] { SetBar(bar, 0); });
}

}  // namespace

void ResetBattleTimeLine() {
    for (int slot = 0; slot < kHeroSlots; ++slot) SetBar(HeroSideBar(slot), 0);
    for (int slot = 0; slot < kMonsterSlots; ++slot) SetBar(MonsterBar(slot), 0);
}

void RefreshBattleTimeLine(const Fighter& actor, double seconds) {
    const auto move = [&](const Node& bar, const Fighter& fighter, double gathered) {
        // With 30 gathered of a UnitRoundTime of 120, the bar goes to 0.25.
        const double share = gathered / DungeonManager::data().UnitRoundTime;
        if (fighter) HelperRefreshTimeLine(bar, share, static_cast<float>(seconds), fighter == actor);
    };
    const BattleState& fight = GameManager::battle();
    for (int slot = 0; slot < kHeroSlots; ++slot)
        move(HeroSideBar(slot), fight.heroesInBattle[slot], fight.heroTimeline[slot]);
    for (int slot = 0; slot < kMonsterSlots; ++slot)
        move(MonsterBar(slot), fight.monstersInBattle[slot], fight.monsterTimeline[slot]);
}

}  // namespace ViewDungeon
