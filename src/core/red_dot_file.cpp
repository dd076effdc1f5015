/*
 * Turns the lit ids and the waiting changes into one line of text and back. The writer closes
 * every id, cell and event with its mark, so the reader drops the empty pieces this leaves behind.
 * Ids are written as they are, so none may contain ";" or either mark.
 */
#include "core/red_dot_file.h"

#include <optional>

#include <fmt/core.h>

#include "core/time_text.h"
#include "engine/base/strings.h"

namespace RedDotManager {
namespace {

constexpr std::string_view kSectionMark = "@RDM:";
constexpr std::string_view kEventMark = "@RDE:";

std::optional<RedDotEvent> ReadEvent(std::string_view text) {
    const std::vector<std::string> cells = Split(text, ";");
    // Four is a minimum, as the ";" that closes the last cell can leave an empty fifth one.
    if (cells.size() < 4) return std::nullopt;
    const auto span = ParseTimeSpan(cells[2]);
    const auto start = ParseDateTime(cells[3]);
    if (!span || !start) return std::nullopt;
    return RedDotEvent{cells[0], cells[1] == "True", *span, *start};
}

}  // namespace

std::string FileText(const RedDotFile& file) {
    std::string text;
    for (const std::string& id : file.lit) text += id + ";";
    text += kSectionMark;
    for (const RedDotEvent& event : file.events) {
        text += fmt::format("{};{};{};{};", event.ID, event.state ? "True" : "False", TimeSpanText(event.timeSpan),
                            DateTimeText(event.startTime));
        text += kEventMark;
    }
    return text;
}

RedDotFile ReadFileText(std::string_view text) {
    const std::vector<std::string> sections = Split(text, kSectionMark);
    // Text without exactly one section mark, an empty file included, gives no dots.
    if (sections.size() != 2) return {};
    RedDotFile file{.lit = SplitNonEmpty(sections[0], ";")};
    for (const std::string& piece : SplitNonEmpty(sections[1], kEventMark)) {
        if (auto event = ReadEvent(piece)) file.events.push_back(std::move(*event));
    }
    return file;
}

}  // namespace RedDotManager
