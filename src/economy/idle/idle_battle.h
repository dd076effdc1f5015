// The idle battle: the last run's hero and the doll team fight through room after room of an open dream. It is only a
// show, which pays nothing and cannot be lost, and it leaves the dream that the player has chosen alone.
#pragma once

#include <array>
#include <string>

#include "battle/battle_state.h"
#include "battle/battle_view.h"

struct IdleRoom {
    /// Whose rooms and name to show.
    std::string dream_id;
    int floor = 1;
    std::array<double, kMonsterSlots> monster_levels{};
};

/// What the idle battle asks of its page. The fighters are those of GameManager::battle().
class IdleBattleView {
public:
    virtual ~IdleBattleView() = default;

    /// Draws the room and both sides anew, cutting short whatever moves.
    virtual void InitBattleground(const IdleRoom& /*room*/) {}
    virtual void RefreshTimeLines() {}
    /// After its death a monster leaves the room by itself.
    virtual void Animate(const Fighter& /*fighter*/, FighterAnim /*anim*/) {}
    virtual void RefreshHp() {}
    /// Also true of a fallen monster that has not yet faded away.
    virtual bool ShowsAMonster() { return false; }
    virtual void WalkToNextRoom() {}
};

namespace OfflineManager {

/// Starts the battle, or starts it over with the present team. Monsters that are still alive stay.
void InitOffLinePanel();
/// Only InitOffLinePanel starts it again. It also ends with the loaded screen.
void Stop();

}  // namespace OfflineManager
