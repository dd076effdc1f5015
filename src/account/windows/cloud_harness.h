#pragma once

#include "engine/scene/node.h"

// For a developer's own screen: the backup of the test account that the settings name, with no cooldown. That account
// replaces the live one.
namespace SaveFileTest {

void UploadSaveFile();
/// First has the account server forget how often the account has downloaded.
void DownLoadSaveFile_V0();
/// Writes a figure from the player's file into the text, to show which game is on the disk.
void ShowTestInfo(const Node& info);

}  // namespace SaveFileTest
