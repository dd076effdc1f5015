#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

constexpr size_t kLinesKept = 300;
/// Lines of this level and above also go to standard error.
constexpr Level kEchoed = Level::Warning;

struct Journal {
    std::deque<Line> recent;
    std::deque<std::string> errors;
};

// The log outlives every scope, since tearing one down may write to it.
Journal& journal() {
    static Journal instance;
    return instance;
}

template <class T>
void Keep(std::deque<T>& lines, T line) {
    if (lines.size() == kLinesKept) lines.pop_front();
    lines.push_back(std::move(line));
}

const char* NameOf(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}

}  // namespace

void Write(Level level, std::string text) {
    if (level >= kEchoed) std::fprintf(stderr, "%s: %s\n", NameOf(level), text.c_str());
    if (level == Level::Error) Keep(journal().errors, text);
    Keep(journal().recent, {level, std::move(text)});
}

const std::deque<Line>& Recent() { return journal().recent; }

std::deque<std::string> TakeErrors() { return std::exchange(journal().errors, {}); }

}  // namespace Log
