#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/constant.h"
#include "core/records/record.h"

enum class RoomState { Untouched, Entered, Done };

// One cell of a dungeon floor.
struct Room {
    RoomType type = RoomType::NoRoom;
    std::array<int, 4> tunnelList{};  // 1 where a tunnel leaves: +y, +x, -y, -x
    RoomState state = RoomState::Untouched;
    int roll = 0;      // in the file format, never set
    int content = 0;   // event number, wave count or gift level
    std::string info;  // a fight room's monster id
    // These are absent until the screen first shows the room.
    std::optional<std::vector<int>> bgContent;
    std::optional<std::vector<std::string>> shopID;
    std::optional<std::vector<int>> skillLvl;
    std::optional<std::vector<bool>> scrollSold;

    SAVED_FIELDS(type, tunnelList, state, roll, content, info, bgContent, shopID, skillLvl, scrollSold);

    Room() = default;
    explicit Room(RoomType room_type) : type(room_type) {}
};
