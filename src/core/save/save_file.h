#pragma once

#include <string_view>

// The file of each saved record, in the order in which they are written.
enum class SaveFile { Progress, Player, Run, Orvulan, Achievements, Routines, Shop, Quests, Welfare, Offline, Account };

inline constexpr int kSaveFileCount = 11;

std::string_view SaveFileName(SaveFile file);
// The key of the file's scramble. It is fixed by the format and hides nothing from anybody who cares to look.
std::string_view ScrambleKey(SaveFile file);
