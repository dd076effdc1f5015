// What expressions compute with. Colours and lists are texts: "#FFC23D", "12,40".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Value {
public:
    Value() = default;
    Value(double number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}

    std::optional<double> TryNumber() const;
    double Number() const;
    std::string Text() const;
    // Zero, the empty text and "none" are false.
    bool IsTrue() const;
    // The text split at its commas, leaving those within brackets alone.
    std::vector<Value> Items() const;

private:
    std::variant<std::string, double> content_;
};

// Red, green, blue and alpha, each from 0 to 255.
using Colour = std::array<double, 4>;

// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
Colour ParseColour(std::string_view text);
std::string FormatColour(const Colour& colour);

std::string_view Trim(std::string_view text);
// The same on every machine and in every run, unlike std::hash.
std::uint64_t StableHash(std::string_view text);
