/*
 * Parses the options and runs one game in a window, from the start page to quitting; a standard
 * exception that escapes Play ends the process with a message and a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/loop/main_loop.h"
#include "engine/loop/window.h"

namespace {

void Play(const LaunchOptions& options) {
    // Declared before the window, so it is destroyed after it.
    Application application(options);
    Window window({.title = "Orvulan", .shape = kReferenceSize, .size = options.size});
    Audio::UseDevice();
    Host::behaviour().open_web_page = OpenInBrowser;

    // The start page is on screen before anything else loads.
    application.Open(window.PixelSize());
    MainLoop::ShowFirstFrame(window);
    window.SetIcon(Sprites::TryGet("UI/app_icon"));
    application.Load();
    MainLoop::RunIn(window, [&] { application.Pause(); });
    application.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    // The default goes in before parsing, so that --saves can replace it.
    LaunchOptions options{.saves = DefaultSaveDirectory()};
    CLI::App command("Orvulan: a hero, six dolls, a cat god and fifty-one dreams.");
    options.AddTo(command);
    // Returns from main by itself on a bad option or --help, before Play runs.
    CLI11_PARSE(command, argc, argv);
    try {
        Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvulan: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
