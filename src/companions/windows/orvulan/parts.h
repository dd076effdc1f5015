// What the pages and panels of the cat god's window share.
#pragma once

#include <string_view>

#include "companions/orvulan.h"
#include "engine/scene/node.h"

namespace ViewHome {

Node OrvulanWindow();
/// "bg-cat" or "bg-human", whichever is on show.
Node ShownCatPage();
/// Writes her level and experience on the cards of both pages and of the feed panel.
void PresentCatLevel();
/// Writes a line on the card in view. `mood` is a state of her figure's animator.
void CatSays(std::string_view line_key, std::string_view mood = "normal");

void ShowCatStatus();
void ShowCatBlessings();
void Cat_ShowUnlockPanel();
void RefreshLvPanel(const OrvulanManager::Data& fresh);

/// The close-up on the home page.
void Cat_talk();
void Cat_TalkAboutMission();

}  // namespace ViewHome
