#pragma once

#include <deque>
#include <string>

#include <fmt/core.h>

/// The developer's log. An error means a fault in the program or its assets: the game carries on, a test fails.
/// Only the main thread writes it: work on another thread keeps its faults for the main one to log.
namespace Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The latest few hundred lines, oldest first.
const std::deque<Line>& Recent();

/// Hands over the errors logged since the last call (the latest few hundred of them).
std::deque<std::string> TakeErrors();

}  // namespace Log
