/*
 * Clears the stage for a room and hands it to the routine that shows its kind of content.
 * ChangeDungeonContent deals itself with the kinds that stay visible in a finished room; the
 * others reach ShowUnusedObject only while the room is not Done. The two helpers at the end serve
 * those routines, which bind their taps and start their animations through them.
 */
#include "dungeon_view/screen/room_content.h"

#include <utility>

#include "dungeon/movement.h"
#include "dungeon/rooms.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/mini_map.h"
#include "dungeon_view/screen/rooms/room_objects.h"
#include "shell/widgets/frames.h"

namespace ViewDungeon {
namespace {

void ShowEmptyRoom(const Room& room) {
    GameManager::MarkRoomEntered();
    const GridPos at = DungeonManager::data().D_playerPos;
    SetUpRoomOnMap(at.x, at.y, room);
}

/// What is there only until the player has dealt with it.
void ShowUnusedObject(const Room& room) {
    using enum RoomType;
    // Fight rooms are told apart by the room and not by one type, so they have to leave before the
    // switch, which has no case for them.
    if (IsFightRoom(room)) return ShowFightOffer(room);
    switch (room.type) {
        case EvilTreatureRoom: return ShowCursedChest();
        case BuffRoom: return ShowBlessing();
        case EventRoom: return ShowEventCard();
        case SkillRoom: return ShowScrollStand();
        case CampfireRoom: return ShowCampfire();
        default: return;
    }
}

}  // namespace

void ChangeDungeonContent(const Room& room) {
    // "Content" itself is shown again because starting a fight hides it as a whole. Its children
    // are then hidden and their sequences stopped, so nothing from the last room plays on in this
    // one.
    for (const Node& object : FindOnPage("Content").Show().Children()) object.Hide().StopSequences();
    if (BlocksTheWay(room)) {
        FindOnPage("MoveBtn").Hide();
        GameManager::canMove() = false;
    }

    using enum RoomType;
    switch (room.type) {
        case EmptyRoom: return ShowEmptyRoom(room);
        case TreatureRoom: return ShowTreasureChest(room);
        case MatBoxRoom: return ShowMaterialBox(room);
        case AdRoom: return ShowAdChest(room);
        case ExitRoom: return ShowStairs();
        default:
            if (room.state != RoomState::Done) ShowUnusedObject(room);
    }
}

Node ShowRoomObject(std::string_view name) { return FindOnPage("Content").Find(name).Show(); }

void OnRoomTap(const Node& button, Action action) {
    button.OnClick([action = std::move(action)] {
        // Both conditions are tested at the tap and not at the binding, so an object that is still
        // visible stops reacting as soon as its room is done.
        if (state().canOpenContent && DungeonManager::GetCurRoom()->state != RoomState::Done) action();
    });
}

void Conjure(const Node& object) {
    const Node loop = object.Find("loop").Hide();
    const Node show = object.Find("show").Show();
    show.Get<SpritePlayer>().Play([show, loop] {
        show.Hide();
        loop.Show();
    });
}

}  // namespace ViewDungeon
