/*
 * Starts, ends and restarts the rules for tests, with a listener plugged in before the launch, so
 * that what the launch reports is recorded too.
 */
#include "support/rules.h"

#include <memory>

#include "app/startup.h"
#include "core/language.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"

ToldNotices& Told() {
    auto& told = AppState<std::shared_ptr<ToldNotices>>();
    if (!told) {
        told = std::make_shared<ToldNotices>();
        Plug<Notices>(told);
    }
    return *told;
}

void StartRules() {
    Told();
    Language::Init();
    GameManager::Start();
    Frame::End();
}

void StartNewGame() {
    StartRules();
    GameManager::BeginNewGame();
    Frame::End();
}

void KillGame() { EndScope(Scope::App); }

void RestartGame(TimeSpan away) {
    GameManager::OnApplicationQuit();
    KillGame();
    // The clock moves while no game is running.
    Clock::Advance(away);
    StartRules();
}
