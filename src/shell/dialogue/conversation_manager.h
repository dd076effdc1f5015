#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

// The dialogue player. Callers start a dialogue with ConversationManager::StartConversation (core/notices.h), which
// the shell's Notices hand on to PlayScene and PlayLines. Its window is the layout "tool/dialogue.xml".
namespace ConversationManager {

/// Once at start-up, after the language: reads the script, and registers the window's action "Next".
void Init();

/// Both take the place of a dialogue under way, whose action then never runs. An unknown scene is over at once.
void PlayScene(const std::string& conName, Action action);
void PlayLines(std::vector<std::string> dialog, Action action);

/// A tap on the window: finishes the typing, shows the next line, or closes the window after the last.
void Next();

bool IsPlaying();

}  // namespace ConversationManager
