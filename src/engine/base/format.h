#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One argument of Format: a text or a number.
struct FormatArg {
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}

    std::variant<std::string_view, int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills the placeholders of a text meant for the player: "{0}", "{1:N0}", "{0:F2}", "{0:D2}" or "{0:S}", the letter
/// in either case. A text argument goes in unchanged, "{{" and "}}" stand for braces, and a placeholder without an
/// argument is a logged error.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}
