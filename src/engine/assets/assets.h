#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

/// The resources that ship with the program, in the folder "assets" beside it. Paths are case-sensitive.
namespace Assets {

Files::Path Root();

/// A text resource, such as "CSV/Item" or "layouts/home/screen.xml". The endings ".csv" and ".txt" may be left out.
/// A missing one gives nothing, and is the caller's to report.
std::optional<std::string> ReadText(std::string_view path);

/// The paths of the resources directly in a folder, in name order.
std::vector<std::string> List(std::string_view folder);

/// For tests: ReadText gives this text for the path until the application ends.
void Override(std::string_view path, std::string text);

}  // namespace Assets
