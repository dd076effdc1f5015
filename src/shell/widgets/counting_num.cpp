/*
 * Writes the time left into the node's text from a single sequence, which a new start or a stop
 * ends first, so two counts never write to the same label.
 */
#include "shell/widgets/counting_num.h"

#include <fmt/core.h>

namespace {

Sequence CountDown(Node label, TimeSpan left) {
    // Two seconds show as 0:0:2 and 0:0:1 before the text empties. A span of zero or less empties
    // it at once.
    for (; left > TimeSpan(); left = left - TimeSpan::FromSeconds(1)) {
        label.SetText(fmt::format("{}:{}:{}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await RealSeconds(1);
    }
    label.SetText("");
}

}  // namespace

void CountingNum::StartCounting(TimeSpan span) {
    StopSequences();
    Run(CountDown(node(), span));
}

void CountingNum::StopCounting() {
    StopSequences();
    node().SetText("");
}
