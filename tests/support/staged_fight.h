#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/action.h"
#include "battle/battle_view.h"
#include "core/notices.h"

/// Remembers what the battle screen and the shell were asked to show.
struct FightLog : BattleView, Notices {
    std::vector<std::string> floated;
    std::vector<std::string> toasts;
    std::vector<SkillCard> cards;
    std::vector<Fighter> actors;
    std::vector<double> pauses;
    int doll_banners = 0;
    int bar_resets = 0;
    /// Redraws of a battleground that is no longer fought on.
    int stale_redraws = 0;

    void RefreshBattleground() override;
    void BattleAnim(const Fighter&, FighterAnim, const std::string& text, TextTint) override;
    void RefreshBattleTimeLine(const Fighter& actor, double seconds) override;
    void SetupQuickUseBar(const std::vector<SkillCard>& offered) override { cards = offered; }
    void DollSkillAnim(const std::string&, const std::string&) override { ++doll_banners; }
    void ResetQuickUseBar() override { ++bar_resets; }
    void PopUpMessage(const std::string& text) override { toasts.push_back(text); }
};

/// A fight in round numbers, in which nobody has acted yet: the hero and a doll (in slot 2) against two monsters (in
/// slots 0 and 2). All have 100 physical and 200 magical attack, speed 100, no defence and no luck, and stand at
/// 50,000 of 100,000 HP. The hero has 100 points in every attribute and 500 of 1,000 MP.
class StagedFight : public testing::Test {
protected:
    StagedFight();

    /// Carries the event out, with all that it queues, and holds the fight when the next turn is due. Returns the
    /// seconds that took.
    double Perform(const Ref<BattleEvent>& event, ActionOrigin origin = ActionOrigin::Return);
    double Use(const Fighter& giver, SkillType skill, int level, const Fighter& target);
    /// Lets the fight run until the hero's cards are on offer.
    void RunToHeroChoice();

    void GiveBlessing(const std::string& id);
    Ref<Skill> Teach(const Fighter& unit, SkillType skill);
    void Pack(const std::string& item_id, double count, ItemType type = ItemType::InBattle);
    /// From now on every roll of a hundred gives this.
    static void FixRolls(int roll);
    static double Lost(const Fighter& unit) { return kStartHp - unit->HP; }

    static constexpr double kStartHp = 50000;
    const std::shared_ptr<FightLog> log = std::make_shared<FightLog>();
    BattleState& state = GameManager::battle();
    Fighter hero, doll, foe, other_foe;
};
