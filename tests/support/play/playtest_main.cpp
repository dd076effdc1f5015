/*
 * The program that plays a script against the game. It reads the options, sets up a sandbox, the
 * saves and the clock, starts the driver, and then runs the commands from a file or from standard
 * input. The command table is put together here from the groups that other sources register, with
 * the bots added by name. An exception from any of this ends the program with its message on
 * stderr and a failing exit code.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "dungeon/preparation/dream_choice.h"
#include "engine/base/clock.h"
#include "support/play/commands.h"
#include "support/play/frame_times.h"
#include "support/play/run_bot.h"
#include "support/play/story_bot.h"
#include "support/play/tutorial_bot.h"
#include "support/sandbox.h"

namespace {

// The defaults stand for options that are not given. No time leaves the clock unset, no gallery
// means no pictures, and no script means standard input.
struct Options {
    LaunchOptions launch;
    uint64_t seed = 1;
    std::string now;
    std::string language = "en";
    Files::Path gallery;
    std::string script;
};

Commands AllCommands(const Options& options) {
    Commands commands;
    AddPlayerCommands(commands, options.gallery);
    AddAccountCommands(commands);
    AddPreparations(commands);
    AddFights(commands);
    AddGoals(commands);
    AddShowings(commands);
    // Without an argument the tutorial bot is given "null", the value that "prepare game" writes
    // as the tutorial's index.
    commands["bot tutorial"] = [](Driver& driver, const Arguments& args) {
        PlayTutorial(driver, args.Count() > 0 ? args.Word(0) : "null");
    };
    commands["bot taps"] = [](Driver& driver, const Arguments&) { PlayTutorial(driver, "null", stdout); };
    commands["bot run"] = [](Driver& driver, const Arguments&) { PlayRun(driver); };
    commands["bot story"] = [](Driver& driver, const Arguments& args) {
        PlayStory(driver, args.Count() > 0 ? args.Whole(0) : DungeonManager::kMapDreams);
    };
    AddRewardShowings(commands);
    return commands;
}

void Play(Options options) {
    // Made before the driver and, as locals are destroyed in reverse order, ended after it, so the
    // game runs wholly within the sandbox.
    const Sandbox sandbox(options.seed);
    if (options.launch.saves.empty()) options.launch.saves = Files::SaveDirectory();
    // CheckTime has parsed the same text while the options were read, so there is a value to take.
    if (!options.now.empty()) Clock::SetVirtual(*DateTime::ParseIso(options.now));

    Driver driver(options.launch, options.language == "zh");
    std::ifstream file(options.script);
    // Without a script the file stream is left unused and the commands come from standard input.
    const bool piped = options.script.empty();
    if (!piped) FrameTimes::NameScript(options.script);
    RunScript(driver, AllCommands(options), piped ? std::cin : file, piped ? "input" : options.script);
    // Reached only when the script has run through; an exception from it skips this.
    driver.Quit();
}

// CLI11 takes an empty string from a check as a pass and any other text as the error to show.
std::string CheckTime(const std::string& text) {
    return DateTime::ParseIso(text) ? "" : "expected a time such as 2030-01-01T12:00:00";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Plays Orvulan from a script, with no display and on a virtual clock. See docs/TESTING.md.");
    options.launch.AddTo(command);
    // The option must exist by now, as get_option throws for an unknown name, so this comes after
    // AddTo.
    command.get_option("--size")->envname("ORVULAN_SIZE");
    command.add_option("--seed", options.seed, "The same seed gives the same game");
    command.add_option("--now", options.now, "Where the clock starts")->check(CheckTime);
    command.add_option("--language", options.language, "The language to play in")->check(CLI::IsMember({"en", "zh"}));
    command.add_option("--gallery", options.gallery, "Where \"gallery\" puts its pictures")->envname("ORVULAN_GALLERY");
    command.add_option("script", options.script, "One command a line (default: standard input)")
        ->check(CLI::ExistingFile);
    // On a bad option or a call for help this macro returns from main itself, and nothing is
    // played.
    CLI11_PARSE(command, argc, argv);
    try {
        Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
