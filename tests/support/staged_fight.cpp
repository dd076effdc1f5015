/*
 * Builds a fight in round numbers and moves it on in steps of a tenth of a second. FightLog is
 * plugged in as the battle view and for the notices, and it also tells Perform when to stop: a new
 * entry in its actors means that the next turn has been announced. Perform then stops all
 * sequences, so a test reads its results from a fight at rest.
 */
#include "support/staged_fight.h"

#include "battle/setup.h"
#include "battle/skill_catalogue.h"
#include "dungeon/run.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"
#include "support/arena.h"

namespace {

constexpr double kStep = 0.1;
constexpr int kMostSteps = 1000;

}  // namespace

void FightLog::RefreshBattleground() {
    if (!GameManager::battle().fighting) ++stale_redraws;
}

void FightLog::BattleAnim(const Fighter&, FighterAnim, const std::string& text, TextTint) {
    if (!text.empty()) floated.push_back(text);
}

void FightLog::RefreshBattleTimeLine(const Fighter& actor, double seconds) {
    actors.push_back(actor);
    pauses.push_back(seconds);
}

StagedFight::StagedFight() {
    Plug<BattleView>(log);
    Plug<Notices>(log);
    LoadArenaTables();
    EnterArenaRoom(RoomType::MonsterRoom, 1, 100);
    for (Fighter* unit : {&hero, &doll, &foe, &other_foe}) {
        HeroInDungeon& fighter = *(*unit = New<HeroInDungeon>());
        fighter.HP = kStartHp;
        // Starting at half leaves room for healing as well as for damage.
        fighter.H_maxHp = 2 * kStartHp;
        fighter.P_ATK = 100;
        fighter.M_ATK = 200;
        fighter.SPE = 100;
    }
    hero->MP = 500;
    hero->H_maxMp = 1000;
    doll->Name = "Doll_0";
    foe->MonsterID = other_foe->MonsterID = "Mon_0";

    DungeonManager::Data& run = DungeonManager::data();
    run.hero = hero;
    run.dollsOnBat[1] = doll;
    run.UnitRoundTime = 100;
    GameManager::InitHeros();
    // The gap puts a null between two monsters, which code that walks the slots has to pass over.
    state.monstersInBattle = {foe, nullptr, other_foe};
    state.fighting = true;
}

double StagedFight::Perform(const Ref<BattleEvent>& event, ActionOrigin origin) {
    // The hero is due next, since a doll's or a monster's turn has effects from the moment it is scheduled.
    state.heroTimeline[0] = 1e6;
    const size_t turns = log->actors.size();
    GameManager::ActionActivator(event, origin);
    int steps = 0;
    // Ends at the next announced turn, at the end of the fight, or after 1,000 steps, which are
    // 100 seconds.
    for (; steps < kMostSteps && state.fighting && log->actors.size() == turns; ++steps) Frame::Advance(kStep);
    state.sequences.StopAll();
    // Multiples of 0.1 are not exact in binary, so 3 steps would give slightly more than 0.3
    // without the rounding.
    return Round(steps * kStep, 1);
}

double StagedFight::Use(const Fighter& giver, SkillType skill, int level, const Fighter& target) {
    const Ref<BattleEvent> event = MakeSkillEvent(giver, SkillManager::GetSkillByID(EnumName(skill)));
    event->skill->level = level;
    // A null target leaves the takers as MakeSkillEvent set them.
    if (target) event->takers->push_back(target);
    return Perform(event);
}

void StagedFight::RunToHeroChoice() {
    for (int steps = 0; steps < kMostSteps && !state.playerTurn; ++steps) Frame::Advance(kStep);
    // The loop also ends at its step limit, and this tells the two cases apart.
    ASSERT_TRUE(state.playerTurn);
}

void StagedFight::GiveBlessing(const std::string& id) { hero->BlessList.push_back(New<Bless>(id, -1)); }

Ref<Skill> StagedFight::Teach(const Fighter& unit, SkillType skill) {
    return unit->skillList.emplace_back(SkillManager::GetSkillByID(EnumName(skill)));
}

void StagedFight::Pack(const std::string& item_id, double count, ItemType type) {
    DungeonManager::data().D_items.push_back(New<Item>(item_id, count, type, 1));
}

void StagedFight::FixRolls(int roll) {
    // Aims at the middle of the hundredth, so that rounding errors cannot tip it into a neighbour:
    // a roll of 30 gives 0.305, which times 100 is 30.5 and truncates to 30.
    Random::Script([roll] { return (roll + 0.5) / 100; });
}
