/*
 * Takes the program from launch options to a running game and passes pause and quit on to the game
 * manager. Construction settles the save directory and the settings; opening then builds the
 * interface and shows the start page, and loading starts the game behind it. Faults in the
 * directory or the settings are thrown from the constructor, in which case the destructor does not
 * run.
 */
#include "app/application.h"

#include <stdexcept>

#include <fmt/core.h>

#include "app/start_page.h"
#include "app/startup.h"
#include "app/wiring.h"
#include "core/language.h"
#include "core/settings.h"
#include "engine/base/state.h"
#include "engine/host/http.h"
#include "engine/scene/stage.h"
#include "shell/dialogue/conversation_manager.h"
#include "shell/shell_wiring.h"

namespace {

void UseSaveDirectory(const Files::Path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot keep saves in {}: {}", directory.string(), error.message()));
    // Made absolute so that a later change of the working directory cannot move the saves.
    Files::SetSaveDirectory(std::filesystem::absolute(directory));
}

void UseSettings(const LaunchOptions& options) {
    settings().developer = options.developer;
    const bool named = !options.settings_file.empty();
    const Files::Path file = named ? options.settings_file : options.saves / "settings.ini";
    // The default file may be missing, but a file named in the options goes on to LoadSettings in
    // any case.
    if (!named && !Files::Exists(file)) return;
    if (const auto fault = LoadSettings(file)) throw std::runtime_error(*fault);
}

}  // namespace

Application::Application(const LaunchOptions& options) {
    UseSaveDirectory(options.saves);
    UseSettings(options);
}

Application::~Application() { EndScope(Scope::App); }

void Application::Open(Vec2 window_pixels) {
    Stage::Resize(window_pixels);
    WireFeatures();
    Language::Init();  // first, or the layouts would read the texts for themselves and this read them again
    OpenShell();
    GameManager::ShowStartPage();
}

void Application::Load() {
    Http::OpenAhead();
    GameManager::Start();
    ConversationManager::Init();
}

// Both halves in their order, for a caller with nothing to do between them.
void Application::Start(Vec2 window_pixels) {
    Open(window_pixels);
    Load();
}

void Application::Pause() { GameManager::OnApplicationPause(); }

void Application::Quit() { GameManager::OnApplicationQuit(); }
