#include "dungeon_view/screen/mini_map.h"

#include <string_view>

#include "core/player_data.h"
#include "devtools/debug_flags.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/moves.h"
#include "engine/base/format.h"
#include "engine/base/state.h"

namespace ViewDungeon {
namespace {

using DungeonManager::DungeonSize;
using DungeonManager::RoomAt;

constexpr float kMapFootStep = 100;
constexpr float kFollowSeconds = 0.25f;
constexpr float kBobHeight = 30;
constexpr float kBobSeconds = 0.5f;

/// As the kind of room to reveal.
constexpr RoomType kWholeFloor = RoomType::NoRoom;

/// What shows the rooms of one kind: a dream item under either of its ids, or an item in the bag.
struct Reveal {
    RoomType rooms;
    std::string_view dream_item;
    std::string_view older_id;
    std::string_view finder;
};
constexpr Reveal kReveals[] = {
    {RoomType::BossRoom, "DItem_2", "Dcompass", ""},
    {RoomType::MonsterRoom, "DItem_3", "Dscaner", "Item_DU_31"},
    {RoomType::TreatureRoom, "DItem_4", "DboxFinder", "Item_DU_33"},
    {kWholeFloor, "DItem_5", "Dmap", ""},
    {RoomType::ExitRoom, "DItem_14", "", "Item_DU_32"},
};

struct Cells {
    /// A cell is made when it comes out of the fog, so no floor inherits the marks of the last.
    Grid<Node, DungeonSize, DungeonSize> roomsOnMap;
};

Node MapNode() { return FindOnPage("MapFrame/Map"); }

Vec2 PlaceOnMap(GridPos at) {
    const GridPos& middle = DungeonManager::kStartRoom;
    return Vec2{static_cast<float>(at.x - middle.x), static_cast<float>(at.y - middle.y)} * kMapFootStep;
}

bool IsInFog(GridPos at) { return !ScreenState<Cells>().roomsOnMap[at]; }

/// Lifts the cell out of the fog, if need be, as a bare tile.
Node CellAt(GridPos at) {
    Node& cell = ScreenState<Cells>().roomsOnMap[at];
    if (!cell) {
        cell = MapNode().Find("Prefabs/Room").Clone(MapNode().Find("Content"));
        cell.SetName(Format("Room_{0}_{1}", at.x, at.y)).SetAnchoredPosition(PlaceOnMap(at));
    }
    return cell;
}

template <class Visit>
void ForEachRoom(Visit visit) {
    for (int x = 0; x < DungeonSize; ++x)
        for (int y = 0; y < DungeonSize; ++y)
            if (const Ref<Room> room = RoomAt({x, y})) visit(GridPos{x, y}, *room);
}

/// A cell's "Icon" and "SpecialIcon" have a child for each kind of room. That of the empty room is the tile.
Node MarkOf(const Node& marks, RoomType type) { return marks.Child(static_cast<int>(type) - 1); }

void ShowOnlyMark(const Node& marks, RoomType type) {
    for (int i = 1; i < marks.ChildCount(); ++i) marks.Child(i).SetActive(static_cast<int>(type) == i + 1);
}

void DrawTunnels(const Node& cell, const Room& room) { ShowOpenWays(cell.Find("Tunnel"), room); }

void DrawAsDone(const Node& cell, RoomType type) {
    const Node icon = MarkOf(cell.Find("Icon"), type);
    switch (type) {
        case RoomType::SkillRoom:
        case RoomType::CampfireRoom:
        case RoomType::AdRoom: return;
        case RoomType::MonsterRoom:
        case RoomType::BuffRoom:
        case RoomType::EventRoom:
        case RoomType::BossRoom: icon.Hide(); break;
        case RoomType::TreatureRoom:
        case RoomType::EvilTreatureRoom:
        case RoomType::MatBoxRoom: icon.Find("open").Show(); break;
        default: break;
    }
    MarkOf(cell.Find("SpecialIcon"), type).Hide();
}

template <class Visit>
void ForEachWayOut(GridPos from, Visit visit) {
    for (int dir = 0; dir < kDirections; ++dir)
        if (RoomAt(from)->tunnelList[dir] == 1) visit(Neighbour(from, dir));
}

/// Shows the tile and the tunnels, never the kind, of a room in the fog.
void Preview_room(GridPos at) {
    if (IsInFog(at)) DrawTunnels(CellAt(at), *RoomAt(at));
}

void Preview_surrounded_room(GridPos at) { ForEachWayOut(at, Preview_room); }

/// Draws the room, and previews all that lies within two steps of it.
void DrawWithSurroundings(GridPos at, const Room& room) {
    SetUpRoomOnMap(at.x, at.y, room);
    Preview_surrounded_room(at);
    ForEachWayOut(at, Preview_surrounded_room);
}

void Map_ShowRoomOfType(RoomType type) {
    ForEachRoom([type](GridPos at, const Room& room) {
        if (type == kWholeFloor) return SetUpRoomOnMap(at.x, at.y, room);
        if (room.type != type || room.state != RoomState::Untouched) return;
        const Node cell = CellAt(at);
        ShowOnlyMark(cell.Find("SpecialIcon").Show(), type);
        cell.Find("Tunnel").Hide();
    });
}

bool IsHeld(const Reveal& reveal) {
    return DungeonManager::IfHaveDreamItem(reveal.dream_item) || DungeonManager::IfHaveDreamItem(reveal.older_id) ||
           (!reveal.finder.empty() && DungeonManager::CheckBuffItem(reveal.finder));
}

void RevealWhatIsHeld() {
    for (const Reveal& reveal : kReveals)
        if (IsHeld(reveal)) Map_ShowRoomOfType(reveal.rooms);
}

/// Lets the marker bob on its place.
void MoveReturn(const Node& marker) { marker.TweenAnchorY(kBobHeight, kBobSeconds).Relative().Yoyo(); }

/// Puts the marker at rest on that cell, and the cell in the middle of the frame.
Node CentreOn(GridPos at) {
    const Node map = MapNode().KillTweens().SetAnchoredPosition(-PlaceOnMap(at));
    return map.Find("Player").KillTweens().SetAnchoredPosition(PlaceOnMap(at));
}

void LightSurroundings(GridPos at) {
    ShowOpenWays(MapNode().Find("Here").SetAnchoredPosition(PlaceOnMap(at)).Find("Ways"), *RoomAt(at));
}

/// Covers the whole floor with fog.
void Init_level_map() {
    MapNode().Find("Content").DestroyChildren();
    const GridPos at = DungeonManager::data().D_playerPos;
    LightSurroundings(at);
    MoveReturn(CentreOn(at).SetSprite(Format("Map/player_{0}", DataManager::CurHero().HeroClass)));
}

/// The map scrolls as far as the marker goes, so the marker keeps its place on the screen.
void FollowStep(GridPos to, int dir) {
    const Node marker = CentreOn(Neighbour(to, Opposite(dir)));
    LightSurroundings(to);
    MapNode().TweenAnchor(-PlaceOnMap(to), kFollowSeconds);
    marker.TweenAnchor(PlaceOnMap(to), kFollowSeconds).OnComplete([marker] { MoveReturn(marker); });
}

}  // namespace

void SetUpRoomOnMap(int x, int y, const Room& room) {
    const Node cell = CellAt({x, y});
    DrawTunnels(cell, room);
    const Node icons = cell.Find("Icon");
    ShowOnlyMark(icons, room.type);
    for (const char* box : {"Box/open", "DBox/open", "MBox/open"}) icons.Find(box).Hide();
    icons.Find("Empty/visit").SetActive(room.state != RoomState::Untouched);
    if (room.state == RoomState::Done) DrawAsDone(cell, room.type);
}

void RefreshMap(int dir) {
    ShowMap(true);
    const GridPos at = DungeonManager::data().D_playerPos;
    if (dir == kNoMove)
        Init_level_map();
    else
        FollowStep(at, dir);
    if (const Room& room = *RoomAt(at); room.state == RoomState::Untouched) DrawWithSurroundings(at, room);
}

void BackToDungeonSetUpMap() {
    ShowMap(true);
    Init_level_map();
    ForEachRoom([](GridPos at, const Room& room) {
        if (room.state != RoomState::Untouched) DrawWithSurroundings(at, room);
    });
    RevealWhatIsHeld();
}

void CheckDreamItem() {
    RevealWhatIsHeld();
    if (GameManager::debug().debug_showmap) Map_ShowRoomOfType(kWholeFloor);
    if (GameManager::debug().debug_showexit) Map_ShowRoomOfType(RoomType::ExitRoom);
}

void ShowMap(bool shown) {
    for (const char* part : {"MapBg", "MapFrame", "Collections"}) FindOnPage(part).SetActive(shown);
}

}  // namespace ViewDungeon
