/*
 * Checks the rules of the idle fight on bare fighters, without starting a game. RefreshBattleTime
 * turns speed into a list of turns, and Attacktarget plays such a list as blows and returns the
 * reactions to them. Luck is scripted for the blows, so their results are exact.
 */
#include "economy/idle/idle_rules.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace {

using namespace OfflineManager;
using testing::ElementsAre;
using testing::IsEmpty;

Fighter Make(double speed, double health = 100, double attack = 1000) {
    const Fighter fighter = New<HeroInDungeon>();
    fighter->SPE = speed;
    fighter->HP = fighter->H_maxHp = health;
    fighter->DmgType = DamageType::Physical;
    fighter->P_ATK = attack;
    return fighter;
}

TEST(IdleTime, OnlyTimeBeyondTheThresholdActsAndThePartyGoesFirst) {
    const Fighter hero = Make(1000);
    const Fighter fallen_monster = Make(2500, 0);
    BattleState fight;
    fight.heroesInBattle = {hero};
    fight.monstersInBattle = {fallen_monster};
    EXPECT_THAT(RefreshBattleTime(fight), ElementsAre(fallen_monster, fallen_monster));
    // A turn costs 1000 and needs more than that. The hero's first 1000 is not enough, but 2000
    // is. The monster goes from 2500 to 500, then from 3000 to 1000, where it stops.
    EXPECT_THAT(RefreshBattleTime(fight), ElementsAre(hero, fallen_monster, fallen_monster));
    EXPECT_EQ(fight.monsterTimeline[0], 1000);
}

TEST(IdleTime, ItEndsWhenNobodyHasSpeed) {
    BattleState fight;
    fight.heroesInBattle = {Make(0)};
    fight.monstersInBattle = {Make(-5)};
    EXPECT_THAT(RefreshBattleTime(fight), IsEmpty());
}

TEST(IdleBlows, ABlowTakesARoundedShareOfHealthUpToTheAttack) {
    struct Case {
        double health, attack, luck, left;
    };
    // Luck moves the share from 40 to 60 per cent. It is rounded and capped by the attack: of 3
    // health, 1.2 takes 1 and 1.8 takes 2.
    for (const Case& c : {Case{100, 30, 0.5, 70}, Case{100, 1000, 0, 60}, Case{100, 1000, 1, 40}, Case{3, 9, 0, 2},
                          Case{3, 9, 1, 1}, Case{5.9, 9, 0.5, 3.9}}) {
        Random::Script([&c] { return c.luck; });
        BattleState fight;
        fight.monstersInBattle = {Make(1, c.health)};
        Attacktarget(fight, {Make(1, 1, c.attack)});
        EXPECT_DOUBLE_EQ(fight.monstersInBattle[0]->HP, c.left) << c.health << " " << c.luck;
    }
}

TEST(IdleBlows, ThePartyLosesNothingAndTheLastDeathEndsTheRound) {
    Random::Script([] { return 0.5; });
    const Fighter hero = Make(1);
    const Fighter monster = Make(1);
    BattleState fight;
    fight.heroesInBattle = {hero};
    fight.monstersInBattle = {monster};
    // Each blow takes half of the full health, so the hero's second one kills. The third, and the
    // monster's last turn, bring no reaction.
    const std::vector<Reaction> reactions = Attacktarget(fight, {monster, hero, hero, hero, monster});
    ASSERT_EQ(reactions.size(), 3);
    EXPECT_EQ(reactions[0].victim, hero);
    EXPECT_EQ(reactions[1].anim, FighterAnim::Hurt);
    EXPECT_EQ(reactions[2].anim, FighterAnim::Death);
    EXPECT_EQ(hero->HP, 100);
}

}  // namespace
