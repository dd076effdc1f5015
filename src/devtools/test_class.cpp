/*
 * Logs the date, the list and the shared `Data` value, with one call of `LogField` each; the
 * closing line is returned, not logged.
 */
#include "devtools/test_class.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/state.h"

namespace {

void LogField(std::string_view type, const std::string& value) {
    Log::Info("field:{}    value:{}", type, value);
    if (value.empty()) Log::Info("is null");
}

}  // namespace

TestClass::Data& TestClass::data() { return AppState<Data>(); }

std::string TestClass::ToString() const {
    Log::Info("---START---");
    LogField("DateTime", std::to_string(date.ticks));
    // An empty list gives an empty text, which adds the "is null" line.
    LogField("int[]", fmt::format("{}", fmt::join(iarray, ",")));
    LogField("Data", std::to_string(data().boo));
    return "---END---";
}
