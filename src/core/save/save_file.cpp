/*
 * Gives each save file its name on disk and its scramble key, using the enumerator's value as the
 * index into one constant table.
 */
#include "core/save/save_file.h"

#include <cstddef>

namespace {

struct FileFormat {
    std::string_view name;
    std::string_view key;
};

// Rows must follow the order of SaveFile: Run has the value 2 and takes the third row. A changed
// name or key cuts players off from the saves they already have.
constexpr std::array<FileFormat, kSaveFiles.size()> kFormats = {{
    {"GameManagerSaveData", "a-cat-walks-in-dreams"},
    {"DataManagerSaveData", "pockets-full-of-sleep"},
    {"DungeonManagerSaveData", "down-the-pillow-stairs"},
    {"OrvulanSaveData", "nine-lives-one-nap"},
    {"AchievementSaveData", "medals-on-the-mantel"},
    {"RoutineSaveData", "same-time-tomorrow"},
    {"ShopManagerSaveData", "two-coins-and-a-purr"},
    {"QuestManagerSaveData", "errands-for-the-dolls"},
    {"WelfareSaveData", "left-on-the-doorstep"},
    {"OfflineSaveData", "while-you-were-awake"},
    {"ServerSaveData", "a-name-on-the-collar"},
    {"RedDotData", ""},
}};

}  // namespace

std::string_view SaveFileName(SaveFile file) { return kFormats[static_cast<std::size_t>(file)].name; }

std::string_view ScrambleKey(SaveFile file) { return kFormats[static_cast<std::size_t>(file)].key; }
