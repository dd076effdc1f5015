/*
 * Fills the object behind settings() from a text file. LoadSettings hands each trimmed line to
 * ApplyLine, which finds the member through kEntries; an empty optional means success from both.
 * Loading stops at the first fault, and the values from earlier lines stay in place.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace {

// A name absent from this table is refused as unknown, so a new setting needs an entry here as
// well as a member.
constexpr std::pair<std::string_view, std::string Settings::*> kEntries[] = {
    {"web_address", &Settings::web_address},
    {"account_server", &Settings::account_server},
    {"app_id", &Settings::AppID},
    {"signing_secret", &Settings::signing_secret},
    {"object_store_region", &Settings::object_store_region},
    {"cloud_address", &Settings::cloud_address},
    {"cloud_folder", &Settings::cloud_folder},
    {"cloud_api_key", &Settings::apiKey},
    {"game_id", &Settings::gameID},
    {"cloud_password", &Settings::savePass},
    {"cloud_test_user", &Settings::User_V0},
};

std::optional<std::string> ApplyLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == line.npos) return "expected \"name = value\"";
    const std::string_view name = Trim(line.substr(0, equals));
    for (const auto& [known, field] : kEntries) {
        if (name != known) continue;
        // Only the first "=" divides, so "cloud_folder = a=b" stores "a=b". An empty value
        // replaces the default.
        settings().*field = Trim(line.substr(equals + 1));
        return std::nullopt;
    }
    return fmt::format("there is no setting \"{}\"", name);
}

}  // namespace

Settings& settings() { return AppState<Settings>(); }

std::optional<std::string> LoadSettings(const Files::Path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return fmt::format("{}: cannot be read", file.string());
    int number = 0;
    for (const std::string& line : Split(*text, "\n")) {
        // Counted before blank lines and comments are skipped, so the message gives the line's
        // place in the file.
        ++number;
        if (const auto fault = ApplyLine(Trim(line))) return fmt::format("{}:{}: {}", file.string(), number, *fault);
    }
    return std::nullopt;
}
