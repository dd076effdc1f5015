/*
 * Ends a fight that StartOneRoundBattle has found decided; that asks about the monsters first, so
 * when both sides are down the party wins. A win in most rooms stops the fight, closes the room,
 * pays and saves. A won wave only counts the room down and fights on until none is left, which
 * ends the run. A defeat pauses the fight, so that a party with a die can still gamble for it.
 */
#include "battle/outcome.h"

#include <cmath>

#include "battle/scheduler.h"
#include "battle/setup.h"
#include "companions/doll_fighter.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/progression.h"
#include "dungeon/attribute_points.h"
#include "dungeon/gamble.h"
#include "dungeon/loot.h"
#include "dungeon/movement.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon/run_hero.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "heroes/hero_stats.h"

namespace GameManager {
namespace {

constexpr int kSanityPerWin = 3;
constexpr int kLevelsPerBoost = 5;

// A boss above the last floor leaves a blessing behind.
void ClearRoom(Room& room) {
    if (battle().fightRoomType == RoomType::BossRoom && data().dreamlvl < DungeonManager::GetMaxFloorOfDungeon()) {
        room.type = RoomType::BuffRoom;
    } else {
        room.state = RoomState::Done;
    }
    const GridPos at = DungeonManager::data().D_playerPos;
    Port<DungeonPageView>().SetUpRoomOnMap(at.x, at.y, room);
}

void EndOneFightBlessings(HeroInDungeon& hero) {
    std::erase_if(hero.BlessList, [](const Ref<Bless>& bless) { return bless->ID == "Event_300attr"; });
    // Comes after the erasure, so that the status is worked out without those blessings.
    DungeonManager::UpdateHeroStatus();
}

// Only the last floor's boss room is still a boss room once it is cleared.
int ExperienceFor(const Room& cleared) {
    const double strength =
        GetMonsterStatsIndex(cleared.type == RoomType::BossRoom ? MonsterGroup::Boss : MonsterGroup::Ordinary);
    // Cut to a whole number before the multipliers. Strength 2.34, level 4 and three monsters give
    // 3.468 * 50, cut to 173; on floor 2 that pays 346, or 692 with the item.
    const double base = std::trunc((0.2 * strength + 0.25 * battle().monster_lv * battle().monsters_num) * 50);
    return ToInt((DungeonManager::CheckBuffItem("Item_DU_29") ? 2 : 1) * base * data().dreamlvl);
}

// Returns the levels gained.
int GainExperience(HeroInDungeon& hero, double exp) {
    const int highest = DataManager::GetMaxHeroLvlInDungeon();
    int levels = 0;
    hero.H_exp += exp;
    while (hero.H_exp >= DungeonManager::GetExpNeedLvlUp() && hero.H_Lvl < highest) {
        // Taken off before the level rises, so that it is the same cost the loop has just checked.
        // The rest counts towards the next level, except at the highest, where it is dropped.
        hero.H_exp -= DungeonManager::GetExpNeedLvlUp();
        hero.H_Lvl += 1;
        ++levels;
    }
    if (hero.H_Lvl >= highest) hero.H_exp = 0;
    return levels;
}

// The boost talent pays once for every fifth level.
double TakeBoostPoints(const HeroInDungeon& hero) {
    double* paid = DungeonManager::data().D_TalentNote.Find(kBoostNote);
    const int due = ToInt(hero.H_Lvl) / kLevelsPerBoost;
    if (!paid || *paid >= due) return 0;
    const Ref<Skill> boost = DataManager::GetCurHeroSkill(SkillType::Skill_Boost);
    // Level 12 makes 2 due; with 1 already paid and the talent at level 3 that is 1 * 20 points.
    // The note is updated in the same step, so a second call pays nothing.
    return (due - std::exchange(*paid, due)) * (5 * (boost ? boost->level : 0) + 5);
}

void WinRoom(Room& room) {
    DungeonManager::Data& run = DungeonManager::data();
    canMove() = false;
    StopFighting();
    run.D_san += kSanityPerWin;
    ClearRoom(room);
    EndOneFightBlessings(*run.hero);

    RunGains gains;
    gains.sanity = kSanityPerWin;
    // The order counts from here: ExperienceFor needs the room as ClearRoom left it, and the boost
    // points look at the level that GainExperience has just raised.
    gains.exp = ExperienceFor(room);
    gains.levels = GainExperience(*run.hero, gains.exp);
    gains.attribute_points = AttributePoints::EarnedBy(gains.levels) + TakeBoostPoints(*run.hero);
    gains.loot = GetTreature(battle().fightRoomType);
    Port<RunPanelsView>().BattleWinPanel(gains);

    if (gains.levels > 0) {
        for (const Fighter& doll : Occupants(run.dollsOnBat)) DollManager::LvlupInDungeon(*doll, gains.levels);
    }
    // Saved last, so that the dolls' new levels are included.
    SaveGame();
}

void WinWave(Room& room) {
    // Counted down before InitMonster, since LineUpWave works out the wave's number from what the
    // room has left.
    if (--room.content > 0) {
        InitMonster(RoomType::WaveRoom, room.info);
        // No wave offers a chance to flee: the room is its dream's only one, and there is nowhere to go.
        DungeonManager::UpdateRunRate(true);
        StartFighting(RoomType::WaveRoom);
    } else {
        Port<RunPanelsView>().DropItemPanel(RoomType::WaveRoom, GetTreature(RoomType::WaveRoom, true));
        GameOver(true);
    }
}

void OfferGamble() {
    const RunChoice choice = {
        .body = Language::Get("gambling_3"),
        .left_text = Language::Get("gambling_4"),
        .on_left = [] { GameOver(false); },
        .right_text = Language::Get("gambling_5"),
        .on_right = GamblePlay,
    };
    Port<DungeonPageView>().DungeonChoosePanel(choice, true, false);
}

}  // namespace

void WinFight() {
    const Ref<Room> room = DungeonManager::GetCurRoom();
    if (battle().fightRoomType == RoomType::WaveRoom) {
        WinWave(*room);
    } else {
        WinRoom(*room);
    }
}

void LoseFight() {
    // Only paused: a won gamble takes the fight up again as it stands.
    battle().fighting = false;
    // GameOver also clears the queued events; the way to the gamble leaves them waiting.
    if (!DungeonManager::IfHaveItem(kDieItem)) return GameOver(false);
    const std::vector lines = {Language::Get("gambling_0"), Language::Get("gambling_1"), Language::Get("gambling_2")};
    ConversationManager::StartConversation(lines, OfferGamble);
}

}  // namespace GameManager
