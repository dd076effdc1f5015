/*
 * Plays out fights on a staged field and checks who acts, what each blow costs and how a fight
 * ends. Tests set speeds, buffs, skills and blessings first, then either start a round through the
 * scheduler or hand one event straight to Perform. They read the outcome from the fighters' lost
 * health, the shared battle state and a log of actors, pauses, cards and banners.
 */
#include <gmock/gmock.h>

#include "battle/buffs.h"
#include "battle/hero_turn.h"
#include "battle/scheduler.h"
#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "support/sandbox.h"
#include "support/staged_fight.h"

namespace {

using enum SkillType;
using namespace GameManager;
using testing::DoubleNear;
using testing::ElementsAre;

class Turns : public StagedFight {
protected:
    void Begin() {
        StartOneRoundBattle();
        RunToHeroChoice();
    }

    // Skips the turn order and performs one event with one taker at once. The origin matters: a
    // combo follows an attack by Player, not one by Return.
    void Attack(const Fighter& giver, const Fighter& target, ActionOrigin origin) {
        const Ref<BattleEvent> event = MakeBattleEvent(giver, BattleMsg::kAttack);
        event->takers->push_back(target);
        Perform(event, origin);
    }
};

// Pauses of 0.4, 0.4 and 0.2 put the hero's turn at 1.0, after the foe's at 0.4 and 0.8. The doll
// is level with the hero and follows it, and the foe's third turn comes after both.
TEST_F(Turns, TheFastestActsFirstAndTiesGoToTheParty) {
    foe->SPE = 250;
    other_foe->SPE = 1;
    data().autoBattle = true;
    StartOneRoundBattle();
    PassTime(10);
    log->actors.resize(5);
    log->pauses.resize(5);
    EXPECT_THAT(log->actors, ElementsAre(foe, foe, hero, doll, foe));
    EXPECT_THAT(log->pauses, testing::Pointwise(DoubleNear(1e-9), {0.4, 0.4, 0.2, 0.2, 0.2}));
}

TEST_F(Turns, ADreamItemHalvesTheHerosWait) {
    DungeonManager::data().D_DreamItems.push_back(New<DreamItem>("DItem_12", 1));
    Begin();
    EXPECT_THAT(log->pauses, ElementsAre(0.5));
    EXPECT_EQ(state.monsterTimeline[0], 50);
}

TEST_F(Turns, CardsAreOfferedInOrderAndPlayedOnce) {
    hero->P_DEF = 3000;
    hero->M_DEF = 2000;
    const Ref<Skill> guard = Teach(hero, Skill_Defence);
    Teach(hero, Skill_Slash)->coolDownLeft = 2;
    Pack("Skill_FireBall", 1, ItemType::Scroll);
    DungeonManager::data().D_run_R = 35.5;
    Begin();

    const std::vector<SkillCard> cards = log->cards;
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(guard->mpCost, 225 + 25);
    EXPECT_EQ(cards[1].des, "5, 15000");
    EXPECT_FALSE(cards[2].active);
    EXPECT_TRUE(IsScrollCard(cards[3]));
    EXPECT_EQ(cards[4].name, "Flee\n(Chance 35.50%)");

    // The inactive card does nothing, and the scroll card leaves the turn open. The fireball
    // scroll then uses up both itself and the turn, so the last card is ignored and the 800 lost
    // are the fireball's alone.
    PlayCard(cards[2], foe);
    PlayCard(cards[3]);
    EXPECT_TRUE(state.playerTurn);
    PlayCard(ScrollCard("Skill_FireBall"), foe);
    PlayCard(cards[0], foe);
    PassTime(1);
    EXPECT_EQ(Lost(foe), 800);
    EXPECT_FALSE(DungeonManager::IfHaveItem("Skill_FireBall"));
}

TEST_F(Turns, ADollsSkillGivesTheTurnBack) {
    Teach(doll, DollSkill_1);
    const Ref<Skill> cooling = Teach(hero, Skill_Slash);
    Begin();
    EXPECT_FALSE(IsDollSkillReady(doll));
    doll->skillfuel = 10;
    // The wound queues an event with no skill, which must not raise the banner again.
    Teach(foe, Skill_MonBuff1);
    data().autoBattle = false;
    PlayCard(DollSkillCard(doll), foe);
    RunToHeroChoice();
    EXPECT_EQ(Lost(foe), 400);
    EXPECT_EQ(doll->skillfuel, 0);
    EXPECT_EQ(log->doll_banners, 1);
    // One actor in the log shows that the second choice belongs to the same turn; the return must
    // not tick the hero's cooldown again.
    EXPECT_EQ(log->actors.size(), 1u);
    EXPECT_EQ(cooling->coolDownLeft, -1);
    EXPECT_FALSE(state.doll_skill);
}

TEST_F(Turns, WhileADollsSkillIsPlayedOnlyThatSkillRaisesTheBanner) {
    state.doll_skill = true;
    Attack(doll, foe, ActionOrigin::Return);
    EXPECT_EQ(log->doll_banners, 0);
    EXPECT_GT(Lost(foe), 0);
}

TEST_F(Turns, SingingAndStunCostTheTurn) {
    AddBuff(*hero, "", BuffType::Singing, 1, 300);
    AddBuff(*doll, "", BuffType::Stun, 1);
    AddBuff(*foe, "", BuffType::Poison, 1, 0.1);
    AddBuff(*foe, "", BuffType::Stun, 1);
    AddBuff(*other_foe, "", BuffType::Burning, 1, -kStartHp);
    // Singing takes the hero's first turn and heals 300, so the choice comes on the second and the
    // log names the hero twice. Poison still hurts the stunned foe, and burning kills the other
    // one on its turn and empties its slot.
    Begin();
    EXPECT_THAT(log->actors, ElementsAre(hero, doll, foe, other_foe, hero));
    EXPECT_EQ(Lost(hero), -300);
    EXPECT_EQ(Lost(doll), 0);
    EXPECT_EQ(Lost(foe), 5000);
    EXPECT_FALSE(state.monstersInBattle[2]);
}

TEST_F(Turns, AHealerDollMendsThePartyOnItsTurn) {
    Teach(doll, DollSkill_5);
    doll->fuel_recov = 20;
    doll->SPE = 200;
    StartOneRoundBattle();
    EXPECT_EQ(Lost(hero), -40);
    EXPECT_EQ(doll->skillfuel, 26);
}

TEST_F(Turns, AutoBattleHealsAtHalfHealthAndPacesItsBuffs) {
    const Ref<Skill> buff = Teach(hero, Skill_Immute);
    const Ref<Skill> heal = Teach(hero, Skill_Heal);
    Pack("Skill_Defence", 1, ItemType::Scroll);
    Pack("Skill_Slash", 1, ItemType::Scroll);
    std::string choices;
    for (int turn = 0; turn < 5; ++turn) {
        // With both cooldowns cleared before each choice, the two turns between buffs in "hbaab"
        // come from pacing, not from waiting for the skill. A cooldown above zero afterwards tells
        // which skill was used.
        buff->coolDownLeft = heal->coolDownLeft = 0;
        hero->HP = turn == 0 ? kStartHp : kStartHp + 1;
        AutoBattle();
        state.sequences.StopAll();
        choices += heal->coolDownLeft ? 'h' : buff->coolDownLeft ? 'b' : 'a';
    }
    EXPECT_EQ(choices, "hbaab");
    EXPECT_TRUE(DungeonManager::IfHaveItem("Skill_Slash"));
}

TEST_F(Turns, CombosFollowChosenAttacksOnlyAndMoveOnFromTheDead) {
    GiveBlessing("Bless_ComboHit");
    FixRolls(5);
    Attack(hero, foe, ActionOrigin::Return);
    EXPECT_EQ(Lost(foe), 100);
    foe->HP = 200;
    // At 100 a blow, two blows use up the foe's 200 health and two more land on the other foe.
    Attack(hero, foe, ActionOrigin::Player);
    EXPECT_EQ(Lost(other_foe), 200);
}

TEST_F(Turns, AMagicalMonstersPlainBlowHasItsPhysicalStrength) {
    foe->DmgType = DamageType::Magical;
    hero->P_DEF = 30;
    hero->M_DEF = 60;
    const Ref<BattleEvent> blow = MakeBattleEvent(foe, BattleMsg::kAttack);
    blow->takers->push_back(hero);
    Perform(blow);
    EXPECT_EQ(blow->num, 200);
    // The magical type picks the defence: 100 less M_DEF 60 leaves 40, where P_DEF 30 would leave
    // 70.
    EXPECT_EQ(Lost(hero), 100 - 60);
}

TEST_F(Turns, AlliesFollowUpAndAllInRecoils) {
    Teach(doll, Hero_Attack_Attack);
    GiveBlessing("Bless_allIN");
    GiveBlessing("Bless_reReflect");
    FixRolls(51);
    Attack(hero, foe, ActionOrigin::Player);
    // The recoil of 500 is half the 1000 dealt, and the 250 sent back to the foe is half of that
    // recoil.
    EXPECT_EQ(Lost(hero), 500);
    EXPECT_EQ(Lost(foe), 1000 + 250);
    EXPECT_EQ(Lost(other_foe), 100);
}

TEST_F(Turns, TheSlainExplodeAndQueuedEventsOfTheDeadAreDropped) {
    GiveBlessing("Bless_DeathExplode");
    foe->HP = foe->H_maxHp = 80;
    state.eventList.push_back(MakeBattleEvent(foe, BattleMsg::kAttack));
    Attack(hero, foe, ActionOrigin::Player);
    // The explosion carries the foe's 80 health, not the 100 of the killing blow.
    EXPECT_EQ(Lost(other_foe), 80);
    EXPECT_EQ(Lost(hero) + Lost(doll), 0);
    EXPECT_TRUE(state.eventList.empty());
}

TEST_F(Turns, SomeRoomsCannotBeFled) {
    DungeonManager::data().D_run_R = 100;
    for (const RoomType room : {RoomType::BossRoom, RoomType::EvilTreatureRoom, RoomType::WaveRoom}) {
        state.fightRoomType = room;
        Perform(MakeBattleEvent(hero, BattleMsg::kFlee));
        EXPECT_EQ(log->toasts.back(), Language::Get("cant_flee"));
        EXPECT_TRUE(state.fighting);
    }
    state.fightRoomType = RoomType::EliteRoom;
    Perform(MakeBattleEvent(hero, BattleMsg::kFlee));
    EXPECT_FALSE(state.fighting);
    EXPECT_EQ(log->stale_redraws, 0);
    EXPECT_EQ(DungeonManager::data().D_san, 12);
    EXPECT_EQ(DungeonManager::GetCurRoom()->state, RoomState::Done);
}

TEST_F(Turns, GivingUpStopsTheFight) {
    foe->SPE = 200;
    StartOneRoundBattle();
    GameOver(false);
    PassTime(60);
    EXPECT_EQ(Lost(hero) + Lost(doll), 0);
    EXPECT_FALSE(state.playerTurn);
}

}  // namespace
