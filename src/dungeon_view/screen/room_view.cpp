/*
 * Draws a room on a layer from three sources: the region of the current dream gives the sprite
 * set, the room's tunnels decide which doors are visible, and its `bgContent` holds the variations
 * drawn for it. ChooseRoomLook must run before RefreshDungeonBackground for a new look to appear,
 * because a room without `bgContent` gets the plain picture. Both layers have the same child
 * structure, so the same functions serve either.
 */
#include "dungeon_view/screen/room_view.h"

#include <array>
#include <string>
#include <vector>

#include "battle/weighted_draw.h"
#include "core/game_data.h"
#include "dungeon/dreams.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/format.h"
#include "engine/base/random.h"

namespace {

constexpr int kVariedRegion = 10;
// The weights add up to 25: the first variant has 10 of them and each of the other five has 3.
constexpr std::array kVariantWeights = {10, 3, 3, 3, 3, 3};
constexpr int kAhead = 0;

// The entries of a room's `bgContent`.
constexpr size_t kVariantEntry = 0;
constexpr size_t kExtraLayerEntry = 1;

/// The children of a layer's first child.
enum class Piece { LeftDoor, FarDoor, RightDoor, WayBack, ExtraLayer, FarDoorLight, FarWall };

// Indexed by direction, from 0 to 3. Piece follows the order of the children instead, so a
// direction must not be cast to it: 0 is the far door here, but the left door there.
constexpr std::array<Piece, kDirections> kDoors = {Piece::FarDoor, Piece::RightDoor, Piece::WayBack, Piece::LeftDoor};

Node PieceOf(const Node& layer, Piece piece) { return layer.Child(0).Child(static_cast<int>(piece)); }

int Region() { return DungeonManager::Get_dungeon_bg_index(GameManager::data().dreamID); }

// A missing entry reads as 0. That covers a room without a look and one whose look has only the
// variant, so callers need no check of their own.
int LookEntry(const Room& room, size_t entry) {
    return room.bgContent && entry < room.bgContent->size() ? (*room.bgContent)[entry] : 0;
}

}  // namespace

namespace ViewDungeon {

std::string RegionArt(const std::string& dream_id) {
    return Format("DungeonBg/{0}_", DungeonManager::Get_dungeon_bg_index(dream_id));
}

std::string RegionArt() { return RegionArt(GameManager::data().dreamID); }

void PaintRoomLayer(const Node& layer, const std::string& set, const std::string& picture) {
    layer.SetSprite(picture);
    PieceOf(layer, Piece::FarDoor).SetSprite(set + "1");
    for (const Piece side : {Piece::LeftDoor, Piece::RightDoor}) PieceOf(layer, side).SetSprite(set + "2");
    for (const Piece ornament : {Piece::FarWall, Piece::ExtraLayer}) PieceOf(layer, ornament).SetSprite(set + "4");
}

void RefreshDungeonBackground() {
    const std::string set = RegionArt();
    const Room& room = *DungeonManager::GetCurRoom();
    // With the set "DungeonBg/3_", a room of variant 2 gets "DungeonBg/3_0_2", and one without a
    // look gets "DungeonBg/3_0".
    const std::string picture = room.bgContent ? Format("{0}0_{1}", set, LookEntry(room, kVariantEntry)) : set + "0";
    for (const char* layer : {"Background/front", "Background/back"}) PaintRoomLayer(FindOnPage(layer), set, picture);
}

void ChooseRoomLook(Room& room) {
    // A look that exists is kept, so the room does not change when the player comes back to it.
    if (Region() != kVariedRegion || room.bgContent) return;
    room.bgContent = std::vector{GameManager::RandWithMutiProb(kVariantWeights)};
    // The second entry is drawn only where no tunnel leads ahead. A look drawn for a room that is
    // open ahead has one entry, and ShowExtraLayer then hides the ornament.
    if (room.tunnelList[kAhead] != 1) room.bgContent->push_back(Random::Range(0, 2));
}

void ShowDoors(const Node& layer, const Room& room) {
    for (int dir = 0; dir < kDirections; ++dir) PieceOf(layer, kDoors[dir]).SetActive(room.tunnelList[dir] == 1);
    // The light and the wall exclude each other: one of them is visible in each room. Only the
    // value 1 counts as an open tunnel.
    const bool open_ahead = room.tunnelList[kAhead] == 1;
    PieceOf(layer, Piece::FarDoorLight).SetActive(open_ahead);
    PieceOf(layer, Piece::FarWall).SetActive(!open_ahead);
}

void ShowExtraLayer(const Node& layer, const Room& room) {
    PieceOf(layer, Piece::ExtraLayer).SetActive(Region() == kVariedRegion && LookEntry(room, kExtraLayerEntry) > 0);
}

}  // namespace ViewDungeon
