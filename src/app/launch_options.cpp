/*
 * Puts the command line's options into a LaunchOptions and works out the default save folder.
 * AddTo binds the parser to the fields of the object it is called on, so that object must stay in
 * place until parsing is over; a field whose option is not given keeps the value it had.
 */
#include "app/launch_options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, "x");
    const auto side = [&](size_t index) {
        // A wrong number of parts, or a part that is no number, becomes 0 and so fails the range
        // check: "540" throws just as "100x960" does.
        const int length = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (length < kSmallestSide || length > kLargestSide) {
            throw CLI::ValidationError("--size", "expected WxH such as 540x960, each from " +
                                                     NumberText(kSmallestSide) + " to " + NumberText(kLargestSide));
        }
        return static_cast<float>(length);
    };
    return {side(0), side(1)};
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& command) {
    command.add_option("--saves", saves, "The folder that holds the save files")->type_name("DIR");
    command.add_option("--settings", settings_file, "The settings file (default: settings.ini beside the saves)")
        ->type_name("FILE");
    command
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The size of the window")
        ->type_name("WxH");
    command.add_flag("--developer", developer, "Offer the developer tools in the settings windows");
}

Files::Path DefaultSaveDirectory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (data_home && *data_home) return Files::Path(data_home) / "orvulan";
    const char* home = std::getenv("HOME");
    return Files::Path(home ? home : ".") / ".local/share/orvulan";
}
