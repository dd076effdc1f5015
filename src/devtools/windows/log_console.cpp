/*
 * Shows the newest log lines in a fixed set of text nodes and refills them every quarter of a
 * second while the console is shown.
 */
#include "devtools/windows/log_console.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/time/sequence.h"
#include "shell/canvases.h"

namespace {

constexpr double kRefreshSeconds = 0.25;
constexpr Color kLevelColors[] = {Color::Hex(0xFFF6E0), Color::Hex(0xFFC23D), Color::Hex(0xFF6B6B)};

void ShowLatestLines(const Node& lines) {
    const std::deque<Log::Line>& log = Log::Recent();
    // With 100 lines and 8 nodes this starts at position 92; with 3 lines it starts at the first,
    // and the nodes left over are hidden.
    auto next = log.end() - std::min<std::ptrdiff_t>(std::ssize(log), lines.ChildCount());
    for (const Node& line : lines.Children()) {
        if (!line.SetActive(next != log.end()).IsActive()) continue;
        line.SetText(next->text).SetColor(kLevelColors[static_cast<int>(next->level)]);
        ++next;
    }
}

}  // namespace

void ShowLogConsole(bool shown) {
    // The old sequence is stopped first, so showing the console twice leaves one refresh running.
    const Node console = ToolCanvas().Find("AdjustFrame/ingameConsole").SetActive(shown).StopSequences();
    if (shown) console.Repeat(0, kRefreshSeconds, [console] { ShowLatestLines(console.Find("Lines")); });
}
