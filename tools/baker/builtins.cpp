/*
 * Looks up a function by name in a fixed table and runs it on arguments that have already been
 * evaluated. CallBuiltin checks the number of arguments against the table before it calls the
 * function, so the functions index their arguments without a check of their own. Colour arguments
 * first go through ResolvePaint with the caller's names, so a variable that leads to a colour will
 * do as well as the colour itself.
 */
#include "builtins.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "element.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kAnyCount = -1;

struct Arguments {
    const std::vector<Value>& values;
    Names& names;

    double operator[](size_t index) const { return values[index].Number(); }
    Colour ColourAt(size_t index) const { return ParseColour(ResolvePaint(values[index], names)); }
};

// From 0 up to 1, and always the same for the same seeds.
Value Random(const Arguments& seeds) {
    // The comma after each seed keeps lists apart that would otherwise join to the same text: 1,
    // 23 gives "1,23," and 12, 3 gives "12,3,".
    std::string key;
    for (const Value& seed : seeds.values) key += seed.Text() + ',';
    return std::ldexp(static_cast<double>(StableHash(key) >> 11), -53);
}

Value Mix(const Arguments& arguments) {
    Colour colour = arguments.ColourAt(0);
    const Colour other = arguments.ColourAt(1);
    // The opacity in the fourth place is blended too. An amount of 0 keeps the first colour and 1
    // gives the second.
    for (size_t i = 0; i < colour.size(); ++i) colour[i] = std::lerp(colour[i], other[i], arguments[2]);
    return FormatColour(colour);
}

Value WithAlpha(const Arguments& arguments) {
    Colour colour = arguments.ColourAt(0);
    colour[3] *= arguments[1];
    return FormatColour(colour);
}

// Hue in degrees; saturation and lightness from 0 to 1.
Value FromHsl(const Arguments& arguments) {
    const double lightness = arguments[2];
    const double reach = arguments[1] * std::min(lightness, 1 - lightness);
    const auto channel = [&](double offset) {
        // The second fmod brings a negative hue into 0 to 12. For hue 0, saturation 1 and
        // lightness 0.5 the sectors are 0, 8 and 4, which give 255, 0 and 0: red.
        const double sector = std::fmod(std::fmod(offset + arguments[0] / 30, 12) + 12, 12);
        return 255 * (lightness - reach * std::clamp(std::min(sector - 3, 9 - sector), -1.0, 1.0));
    };
    return FormatColour({channel(0), channel(8), channel(4), 255});
}

struct Builtin {
    std::string_view name;
    int count;
    Value (*compute)(const Arguments&);
};

constexpr Builtin kBuiltins[] = {
    {"sin", 1, [](const Arguments& a) -> Value { return std::sin(a[0] * kRadiansPerDegree); }},
    {"cos", 1, [](const Arguments& a) -> Value { return std::cos(a[0] * kRadiansPerDegree); }},
    {"atan2", 2, [](const Arguments& a) -> Value { return std::atan2(a[0], a[1]) / kRadiansPerDegree; }},
    {"floor", 1, [](const Arguments& a) -> Value { return std::floor(a[0]); }},
    {"count", 1, [](const Arguments& a) -> Value { return static_cast<double>(a.values[0].Items().size()); }},
    {"rand", kAnyCount, Random},
    {"mix", 3, Mix},
    {"alpha", 2, WithAlpha},
    {"hsl", 3, FromHsl},
};

}  // namespace

bool IsBuiltin(std::string_view name) {
    return std::ranges::find(kBuiltins, name, &Builtin::name) != std::end(kBuiltins);
}

std::optional<Value> CallBuiltin(std::string_view name, const std::vector<Value>& arguments, Names& names) {
    const Builtin* builtin = std::ranges::find(kBuiltins, name, &Builtin::name);
    if (builtin == std::end(kBuiltins)) return std::nullopt;
    if (builtin->count != kAnyCount && builtin->count != std::ssize(arguments)) {
        throw ArtError(std::string(name) + "() takes " + std::to_string(builtin->count) + " arguments");
    }
    return builtin->compute({arguments, names});
}
