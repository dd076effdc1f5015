// The record of one run through a dream. It is saved with the game, and stays until the next run replaces it.
#pragma once

#include <array>
#include <vector>

#include "core/constant.h"
#include "core/records/bless.h"
#include "core/records/dictionary.h"
#include "core/records/doll.h"
#include "core/records/dream_item.h"
#include "core/records/equipment.h"
#include "core/records/grid.h"
#include "core/records/hero_in_dungeon.h"
#include "core/records/item.h"
#include "core/records/record.h"
#include "core/records/room.h"

/// A room has a tunnel slot for each direction: 0 towards +y, 1 +x, 2 −y and 3 −x.
inline constexpr int kDirections = 4;

constexpr int Opposite(int dir) { return (dir + 2) % kDirections; }

inline GridPos Neighbour(GridPos from, int dir) {
    constexpr std::array<GridPos, kDirections> kSteps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return from + kSteps[dir];
}

/// The keys of the talent notes: the blessings that await the hero in the first room, and the last fifth level for
/// which "Skill_Boost" has paid.
inline constexpr char kGiftNote[] = "Gift";
inline constexpr char kBoostNote[] = "Boost";

/// How far the end of a run has got, and what goes home from it.
struct RunEnding {
    enum class Stage {
        None,      ///< the run is open, or its loot is at home
        Closed,    ///< the run is over but not yet booked
        Gathered,  ///< the lists below wait to be claimed
    };

    Stage stage = Stage::None;
    bool won = false;
    std::vector<Ref<Item>> bringBackItems;
    std::vector<Ref<Equipment>> bringBackEquips;
    /// The reward for clearing the dream for the first time, which goes home with the items above.
    std::vector<Ref<Item>> firstClearItems;

    SAVED_FIELDS(stage, won, bringBackItems, bringBackEquips, firstClearItems);

    bool IsSound() const {
        return AllPresent(bringBackItems) && AllPresent(bringBackEquips) && AllPresent(firstClearItems);
    }
};

namespace DungeonManager {

inline constexpr int DungeonSize = 21;
inline constexpr GridPos kStartRoom = {DungeonSize / 2, DungeonSize / 2};

/// A null cell is solid rock.
using FloorMap = Grid<Ref<Room>, DungeonSize, DungeonSize>;

struct Data {
    FloorMap levelMap;
    double D_san = 15;
    double D_VIT = 0;
    double D_HEL = 0;
    double D_SPI = 0;
    double D_DEX = 0;
    double D_LUC = 0;
    /// The chance, in percent, of fleeing the fight in the current room.
    double D_run_R = 50;
    /// The run's coins, which are never a stack of `D_items`.
    double D_coins = 0;
    GridPos D_playerPos;
    Ref<HeroInDungeon> hero = std::make_shared<HeroInDungeon>();
    /// The active time at which a fighter acts: the hero's speed on entering.
    double UnitRoundTime = 10;
    Dictionary<double> D_TalentNote;
    /// Null for an empty place of the team.
    std::vector<Ref<HeroInDungeon>> dollsOnBat = std::vector<Ref<HeroInDungeon>>(kDollTeamSize);
    std::vector<Ref<Equipment>> D_equips;
    /// Null for an empty slot. At first these are the home hero's own pieces.
    std::vector<Ref<Equipment>> D_equipOnBody = std::vector<Ref<Equipment>>(kEquipSlots);
    std::vector<Ref<Item>> D_items;
    std::vector<Ref<Bless>> D_BlessList;
    /// What blessing rooms may still offer.
    std::vector<Ref<Bless>> D_BlessToGive;
    std::vector<Ref<DreamItem>> D_DreamItems;
    /// The two quick-use slots, which the dungeon page links to stacks of the bag.
    std::vector<Ref<Item>> D_quickUseItem;
    RunEnding D_ending;

    SAVED_FIELDS(levelMap, D_san, D_VIT, D_HEL, D_SPI, D_DEX, D_LUC, D_run_R, D_coins, D_playerPos, hero, UnitRoundTime,
                 D_TalentNote, dollsOnBat, D_equips, D_equipOnBody, D_items, D_BlessList, D_BlessToGive, D_DreamItems,
                 D_quickUseItem, D_ending);

    /// One of `D_VIT` to `D_LUC`.
    double& Attribute(AttrType attribute);
    bool IsSound() const;
};

/// Before the first run this is a blank record with no rooms.
Data& data();

/// Loads the table of dreams and the saved run. The player record must be loaded already.
void Init();
void LoadData();
void SaveData();

/// Null for solid rock, and outside the floor.
Ref<Room> RoomAt(GridPos position);
/// Null only before the first run.
Ref<Room> GetCurRoom();

}  // namespace DungeonManager
