#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"

// What the red dots keep across a restart: the lit nodes, then the changes that wait for their time.
//
//     Bag;Bless;@RDM:Cat_Gift;True;04:00:00;01/31/2030 10:00:00;@RDE:
namespace RedDotManager {

struct RedDotEvent {
    std::string ID;
    bool state = false;
    TimeSpan timeSpan;
    DateTime startTime;
};

struct RedDotFile {
    std::vector<std::string> lit;
    std::vector<RedDotEvent> events;
};

std::string FileText(const RedDotFile& file);
// Badges are not worth a notice: whatever cannot be read is skipped.
RedDotFile ReadFileText(std::string_view text);

}  // namespace RedDotManager
