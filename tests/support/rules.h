#pragma once

#include <string>
#include <vector>

#include "core/notices.h"
#include "engine/base/clock.h"

// For tests of the rules with no screen, on the sandbox's save folder.

// What the player was told.
struct ToldNotices : Notices {
    std::vector<std::string> toasts;
    std::vector<std::string> infos;  // the bodies
    std::vector<std::string> banners;
    std::vector<std::string> dialogues;
    Action confirm_claim;  // the OK of the latest claim panel

    void PopUpMessage(const std::string& text) override { toasts.push_back(text); }
    void PopUpInfo(const std::string&, const std::string& body, const Action&) override { infos.push_back(body); }
    void AchievePop(const std::string& text) override { banners.push_back(text); }
    void Show_claim_item(const std::vector<Ref<Item>>&, const std::vector<Ref<Equipment>>&,
                         const Action& on_ok) override {
        confirm_claim = on_ok;
    }
    void StartConversation(const std::string& scene, const Action& on_end) override {
        dialogues.push_back(scene);
        Notices::StartConversation(scene, on_end);
    }
};

// Listens to the notices from its first call until the game ends.
ToldNotices& Told();

// Launches the rules with the shipped tables, or those overridden since the game last ended, and ends the frame.
void StartRules();
// The same, then begins a new game as the start button would.
void StartNewGame();

// Ends the game without saving, as a kill would.
void KillGame();
// Quits properly, stays away for a while, and launches again.
void RestartGame(TimeSpan away = {});
