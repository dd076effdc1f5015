#pragma once

#include "economy/idle/idle_battle.h"

/// Draws the idle battle on its page, with the dungeon page's rooms, slots, cards and movements.
class IdleBattleground : public IdleBattleView {
public:
    void InitBattleground(const IdleRoom& room) override;
    void RefreshTimeLines() override;
    void Animate(const Fighter& fighter, FighterAnim anim) override;
    void RefreshHp() override;
    bool ShowsAMonster() override;
    void WalkToNextRoom() override;
};
