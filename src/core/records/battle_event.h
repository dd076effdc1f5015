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
    std::string msg;  // a skill's name, or one of BattleMsg
    // Never null. A follow-up shares the list of the action that caused it.
    Ref<std::vector<Ref<HeroInDungeon>>> takers = std::make_shared<std::vector<Ref<HeroInDungeon>>>();
    double num = 0;
    Ref<Skill> skill;

    BattleEvent() = default;
    BattleEvent(Ref<HeroInDungeon> actor, std::string_view action) : giver(std::move(actor)), msg(action) {}
};

// What the player points at to play a card: nothing, a monster, or the hero or a doll.
enum class TargetKind { None, Monster, Ally };

// One choice offered on the hero's turn. Never saved.
struct SkillCard {
    std::string name;
    Ref<BattleEvent> battleEvent;
    TargetKind pointer = TargetKind::None;
    int lvl = 0;
    bool active = false;
    std::string des;
    bool isTemp = false;

    SkillCard() = default;
    SkillCard(std::string_view card_name, Ref<BattleEvent> event, TargetKind target_kind, bool usable, int level,
              bool temporary)
        : name(card_name),
          battleEvent(std::move(event)),
          pointer(target_kind),
          lvl(level),
          active(usable),
          isTemp(temporary) {}
};
