/*
 * Looks resources up in two layers: texts set through Override, kept in application state, win
 * over files in the folder beside the executable. ReadText and List both consult the two layers.
 */
#include "engine/assets/assets.h"

#include <set>

#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace Assets {
namespace {

struct Overrides {
    StringMap<std::string> texts;
};

}  // namespace

Files::Path Root() {
    static const Files::Path root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root;
}

std::optional<std::string> ReadText(std::string_view path) {
    const auto& texts = AppState<Overrides>().texts;
    if (const auto found = texts.find(path); found != texts.end()) return found->second;
    // The path is tried as given before an ending is added. Overrides above get no such help and
    // must match the requested path exactly.
    for (const char* ending : {"", ".csv", ".txt"}) {
        if (auto text = Files::Read(Root() / (std::string(path) + ending))) return text;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the paths and drops the duplicate when an override has the same path as a
    // file.
    std::set<std::string> paths;
    std::error_code missing_folder;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, missing_folder)) {
        if (entry.is_regular_file()) paths.insert(folder / entry.path().filename());
    }
    for (const auto& [path, text] : AppState<Overrides>().texts) {
        if (Files::Path(path).parent_path() == folder) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

void Override(std::string_view path, std::string text) {
    AppState<Overrides>().texts[std::string(path)] = std::move(text);
}

}  // namespace Assets
