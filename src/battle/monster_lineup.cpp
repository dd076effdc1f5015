/*
 * Fills the monster slots of a fight and orders them by size. InitMonster clears the slots and
 * hands over to the line-up for the kind of room, which draws the monsters at a strength that
 * grows with the floor, or with the wave, and with the dream's difficulty. Each line-up must fill
 * the first slot, because InitMonster then reads the fight's level from it. Later steps work on
 * the filled slots: escorts may be summoned over the drawn ones, and the display order may swap
 * monsters between slots.
 */
#include "battle/monster_lineup.h"

#include <algorithm>
#include <functional>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/monsters.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "missions/quests.h"

namespace GameManager {
namespace {

using MonsterManager::GetAMonster;

constexpr std::array kDifficultyFactors = {1.0, 1.3, 1.6, 2.0};
// What the two numbers of a dream's difficulty pair weigh, by monster group.
constexpr std::array kWeightsOfX = {1.2, 2.5, 4.3};
constexpr std::array kWeightsOfY = {1.1, 2.0, 3.9};

constexpr double kCursedChestFactor = 15;
constexpr double kEliteEscortFactor = 3;
// An escort that towers over its boss is drawn again, a few times.
constexpr double kLargestEscortScale = 1.2;
constexpr int kEscortRedraws = 4;
// This boss needs the other slots for its spawn.
constexpr char kLoneBoss[] = "Mon_767";

double Strength(MonsterGroup group, int floor) {
    DiffPair dream = DungeonManager::GetDiffPair(data().dreamID);
    // A quest brings its own second number; the first stays the dream's.
    if (data().inQuestDungeon) dream.y = static_cast<float>(QuestManager::GetQuestDyDiff(data().dreamID));
    return GetMonsterStatsIndex(dream, group, floor);
}

double Strength(MonsterGroup group) { return Strength(group, data().dreamlvl); }

float ScaleOf(const Fighter& monster) { return MonsterManager::ImgScale(monster->MonsterID); }

// `done` of `total`, in whole `steps`.
int Progress(int done, int total, int steps) {
    // Divided as floats: 3 of 10 in 3 steps is 0.9 and rounds to 1, where whole numbers would give
    // 0.
    return RoundToInt(static_cast<float>(done * steps) / static_cast<float>(total));
}

void FillWithOrdinary(std::span<Fighter> slots, double strength, RoomType room) {
    for (Fighter& slot : slots) {
        const std::string id = DungeonManager::GetMonsterID(data().dreamID, data().dreamlvl, RoomType::MonsterRoom);
        slot = GetAMonster(id, strength, room);
    }
}

std::span<Fighter> Escorts(int count) { return std::span(battle().monstersInBattle).subspan(1, count); }

// Bosses and elites stand alone in the first third of a dream.
std::span<Fighter> DrawLeaderEscorts() {
    // The division drops the remainder: of 10 floors, escorts are possible from the fourth on. The
    // draw excludes its upper bound, which leaves one slot for the leader.
    return Escorts(data().dreamlvl > DungeonManager::GetMaxFloorOfDungeon() / 3 ? Random::Range(0, kMonsterSlots) : 0);
}

double DrawBadLuckFactor() {
    // Rolls 0 to 9 give 4, rolls 10 to 199 give 2, and the other 800 give 1.
    const int roll = Random::Range(0, 1000);
    if (roll < 10) return 4;
    return roll < 200 ? 2 : 1;
}

void LineUpOrdinary(RoomType room, const std::string& id, double strength_factor) {
    // The luck is drawn once, so the leader and its escorts share it.
    double strength = Strength(MonsterGroup::Ordinary) * DrawBadLuckFactor() * strength_factor;
    if (room == RoomType::EvilTreatureRoom) strength *= kCursedChestFactor;
    battle().monstersInBattle[0] = GetAMonster(id, strength, room);
    const int depth = Progress(data().dreamlvl, DungeonManager::GetMaxFloorOfDungeon(), kMonsterSlots);
    // With three slots, floor 1 of 10 has a depth of 0, raised to 1, and a draw below 1 brings no
    // escort. Floor 9 has a depth of 3, for up to two.
    FillWithOrdinary(Escorts(Random::Range(0, std::clamp(depth, 1, kMonsterSlots))), strength, room);
}

void LineUpBoss(const std::string& id) {
    const Fighter boss = battle().monstersInBattle[0] =
        GetAMonster(id, Strength(MonsterGroup::Boss), RoomType::BossRoom);
    if (id == kLoneBoss) return;
    const std::span<Fighter> escorts = DrawLeaderEscorts();
    FillWithOrdinary(escorts, Strength(MonsterGroup::Ordinary), RoomType::MonsterRoom);
    const auto towers = [&](const Fighter& escort) { return ScaleOf(escort) > kLargestEscortScale * ScaleOf(boss); };
    // One oversized escort has them all drawn anew, their number unchanged. After the last redraw
    // nothing more is tried, so a towering one may remain.
    for (int i = 0; i < kEscortRedraws && std::ranges::any_of(escorts, towers); ++i) {
        FillWithOrdinary(escorts, Strength(MonsterGroup::Ordinary), RoomType::BossRoom);
    }
}

void LineUpElite(const std::string& id) {
    battle().monstersInBattle[0] = GetAMonster(id, Strength(MonsterGroup::Elite), RoomType::EliteRoom);
    FillWithOrdinary(DrawLeaderEscorts(), kEliteEscortFactor * Strength(MonsterGroup::Ordinary), RoomType::EliteRoom);
}

// The wave's number stands in for the floor.
void LineUpWave(const std::string& leader_id) {
    const int waves = DungeonManager::GetMaxWave();
    const int waves_left = DungeonManager::GetCurRoom()->content;
    // The room counts the waves left, this one included: with 10 in all and 8 left, this is wave
    // 3.
    const int wave = waves - waves_left + 1;
    Port<DungeonPageView>().UpdateWaveNum(Format("{0:N0}/{1:N0}", wave, waves));

    MonsterSlots& monsters = battle().monstersInBattle;
    const double strength = Strength(MonsterGroup::Ordinary, wave);
    if (waves_left > 1) {
        // The lower limit of 2 guarantees at least one monster. With three slots, wave 9 of 10
        // comes to 3.6, rounded to 4, for one to three monsters.
        const int count = Random::Range(1, std::clamp(Progress(wave, waves, kMonsterSlots + 1), 2, kMonsterSlots + 1));
        FillWithOrdinary(std::span(monsters).first(count), strength, RoomType::MonsterRoom);
    } else {
        monsters[0] = GetAMonster(leader_id, Strength(MonsterGroup::Boss, wave), RoomType::MonsterRoom);
        FillWithOrdinary(Escorts(2), strength, RoomType::MonsterRoom);
    }
}

void SummonEscorts(const std::string& first, const std::string& second, std::string_view notice_key) {
    battle().monstersInBattle[1] = SummonMonster(first, MonsterGroup::Boss);
    battle().monstersInBattle[2] = SummonMonster(second, MonsterGroup::Boss);
    ViewManager::PopUpInfo(Language::Get("info_247"), Language::Get(notice_key));
}

// Two of the three are the same size: the later of those goes in the middle, the larger of the other two in front.
void OrderTwinsAndOther(MonsterSlots& monsters) {
    // Brings one of the pair to the middle; the second swap then settles front and back. Sizes 1,
    // 1, 2 become 2, 1, 1, and sizes 1, 2, 2 become 2, 2, 1.
    if (ScaleOf(monsters[0]) != ScaleOf(monsters[1])) std::swap(monsters[1], monsters[2]);
    if (ScaleOf(monsters[0]) < ScaleOf(monsters[2])) std::swap(monsters[0], monsters[2]);
}

void OrderThree(MonsterSlots& monsters, bool has_leader) {
    const float a = ScaleOf(monsters[0]);
    const float b = ScaleOf(monsters[1]);
    const float c = ScaleOf(monsters[2]);
    if (a != b && b != c && a != c) {
        // A line with a leader is sorted only if the leader is the largest and so stays in front:
        // 3, 1, 2 becomes 3, 2, 1, while 2, 1, 3 is left alone.
        if (!has_leader || a > std::max(b, c)) std::ranges::sort(monsters, std::greater(), ScaleOf);
    } else if (!has_leader && (a != b || b != c)) {
        OrderTwinsAndOther(monsters);
    }
}

}  // namespace

double GetMonsterStatsIndex(DiffPair dream, MonsterGroup group, int floor) {
    const auto hard = static_cast<size_t>(data().curHard);
    // A difficulty beyond the table counts as 1.0.
    const double difficulty = hard < kDifficultyFactors.size() ? kDifficultyFactors[hard] : 1.0;
    // The group indexes the weights, so the order of MonsterGroup must match the arrays. An
    // ordinary monster on floor 2, with a pair of 1 and 1 and a difficulty of 1.0, has 9.6 for x
    // and 1.1 for y, and so 1.4 * 21.7 / 13, about 2.34.
    const double of_x = (1 + 0.5 * floor) * 4 * dream.x * kWeightsOfX[static_cast<size_t>(group)];
    const double of_y = difficulty * dream.y * kWeightsOfY[static_cast<size_t>(group)];
    return (0.8 + 0.3 * floor) * (of_x + of_y + 11) / 13;
}

double GetMonsterStatsIndex(MonsterGroup group) {
    return GetMonsterStatsIndex(DungeonManager::GetDiffPair(data().dreamID), group, data().dreamlvl);
}

void InitMonster(RoomType room, const std::string& monster_id, double strength_factor) {
    BattleState& state = battle();
    state.monstersInBattle = {};
    switch (room) {
        case RoomType::MonsterRoom:
        case RoomType::EvilTreatureRoom: LineUpOrdinary(room, monster_id, strength_factor); break;
        case RoomType::BossRoom: LineUpBoss(monster_id); break;
        case RoomType::EliteRoom: LineUpElite(monster_id); break;
        case RoomType::WaveRoom: LineUpWave(monster_id); break;
        default: return Log::Error("There is nothing to fight in a room of type {}", EnumName(room));
    }
    // Recorded now, because ExperienceFor reads both after the fallen have left their slots.
    state.monsters_num = Get_monster_onbat_num();
    state.monster_lv = ToInt(state.monstersInBattle[0]->H_Lvl);
}

void SummonBossEscorts() {
    const HeroInDungeon& boss = *battle().monstersInBattle[0];
    // A boss with both skills gets only the first pair; one with neither keeps the escorts it
    // drew.
    if (boss.GetSkillWithID(SkillType::Skill_MonBuff4)) {
        SummonEscorts("Mon_770", "Mon_770", "info_248");
    } else if (boss.GetSkillWithID(SkillType::Skill_MonBuff7)) {
        SummonEscorts("Mon_772", "Mon_773", "info_249");
    }
}

Fighter SummonMonster(const std::string& id, MonsterGroup group) {
    return GetAMonster(id, GetMonsterStatsIndex(group), RoomType::MonsterRoom);
}

void ExchangeMonsterTransform(MonsterSlots& monsters, RoomType room) {
    const bool has_leader = room == RoomType::BossRoom || room == RoomType::EliteRoom;
    // A lone monster needs no order. The leader of a last wave does not count as one here and may
    // be moved.
    if (!monsters[0] || !monsters[1]) return;
    if (monsters[2]) {
        OrderThree(monsters, has_leader);
    } else if (!has_leader && ScaleOf(monsters[0]) < ScaleOf(monsters[1])) {
        std::swap(monsters[0], monsters[1]);
    }
}

}  // namespace GameManager
