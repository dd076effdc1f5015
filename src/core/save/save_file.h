#pragma once

#include <array>
#include <string_view>

// The file of each saved record, and that of the red dots.
enum class SaveFile {
    Progress,
    Player,
    Run,
    Orvulan,
    Achievements,
    Routines,
    Shop,
    Quests,
    Welfare,
    Offline,
    Account,
    RedDots
};

// In the order in which they are written.
inline constexpr std::array kSaveFiles = {SaveFile::Progress, SaveFile::Player,       SaveFile::Run,
                                          SaveFile::Orvulan,  SaveFile::Achievements, SaveFile::Routines,
                                          SaveFile::Shop,     SaveFile::Quests,       SaveFile::Welfare,
                                          SaveFile::Offline,  SaveFile::Account,      SaveFile::RedDots};

std::string_view SaveFileName(SaveFile file);
// The key of the file's scramble, empty for a plain file. It is part of the format, not a secret.
std::string_view ScrambleKey(SaveFile file);
