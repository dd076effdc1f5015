/*
 * Goes through a pattern once from left to right, copying plain characters and replacing
 * placeholders. FormatList finds the braces, Fill picks the argument by its index, and the Render
 * overload for that argument's type makes the text. Inserted text is not scanned again, so braces
 * inside an argument stay as they are.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace {

constexpr int kDefaultPlaces = 2;
constexpr int kMostDigits = 99;

std::string Render(std::string_view text, std::string_view /*style*/) { return std::string(text); }

template <class Number>
std::string Render(Number number, std::string_view style) {
    if (style.empty()) return NumberText(number);
    const auto digits = [&](int fallback) {
        // Reads the number after the style letter and holds it between 0 and 99, so F150 gives 99
        // places. Without a readable number the fallback counts.
        return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, kMostDigits);
    };
    const auto value = static_cast<double>(number);
    switch (std::toupper(static_cast<unsigned char>(style.front()))) {
        case 'N': return GroupedText(value, digits(kDefaultPlaces));
        case 'F': return FixedText(value, digits(kDefaultPlaces));
        case 'D': return PaddedText(ToInt64(value), digits(1));
        default: return NumberText(number);
    }
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArg> args) {
    const size_t colon = placeholder.find(':');
    // An unreadable index becomes -1, so the range check below refuses it together with indexes
    // beyond the arguments.
    const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(args)) return std::nullopt;
    const std::string_view style = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
    return std::visit([&](auto value) { return Render(value, style); }, args.begin()[index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const bool doubled = rest.starts_with("{{") || rest.starts_with("}}");
        // An opening brace that is never closed finds no end, and is then copied as plain text
        // like a lone closing brace.
        const size_t close = !doubled && rest.starts_with('{') ? rest.find('}') : rest.npos;
        if (close == rest.npos) {
            text += rest.front();
            rest.remove_prefix(doubled ? 2 : 1);
            continue;
        }
        const std::string_view placeholder = rest.substr(0, close + 1);
        // For "{1:N0}" the closing brace is at 5, so Fill gets the 4 characters "1:N0".
        const std::optional<std::string> filled = Fill(rest.substr(1, close - 1), args);
        if (!filled) Log::Error("nothing to put for {} in \"{}\"", placeholder, pattern);
        // A placeholder that cannot be filled stays visible in the result, braces included.
        text += filled ? *filled : placeholder;
        rest.remove_prefix(placeholder.size());
    }
    return text;
}
