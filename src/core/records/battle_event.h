#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records/hero_in_dungeon.h"
#include "core/records/record.h"
#include "core/records/skill.h"

// One action for the battle to carry out. Never saved.
struct BattleEvent {
    Ref<HeroInDungeon> giver;
    std::string msg;  // "attack", "flee", "return", "DeathExplode", "ReflectDamage", "Re-Reflect" or a skill's name
    std::vector<Ref<HeroInDungeon>> takers;
    double num = 0;
    Ref<Skill> skill;

    BattleEvent() = default;
    BattleEvent(Ref<HeroInDungeon> actor, std::string_view action) : giver(std::move(actor)), msg(action) {}
};

// One choice offered on the hero's turn. Never saved.
struct SkillCard {
    std::string name;
    Ref<BattleEvent> battleEvent;
    int pointer = 0;  // the kind of target it needs
    int lvl = 0;
    bool active = false;
    std::string des;
    bool isTemp = false;

    SkillCard() = default;
    SkillCard(std::string_view card_name, Ref<BattleEvent> event, int target_kind, bool usable, int level,
              bool temporary)
        : name(card_name),
          battleEvent(std::move(event)),
          pointer(target_kind),
          lvl(level),
          active(usable),
          isTemp(temporary) {}
};
