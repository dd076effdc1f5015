// The tree that both recipes and libraries are read into, and the error that points back at their text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault in the art sources. `where` is "file:line", empty until some caller knows it.
struct ArtError : std::runtime_error {
    explicit ArtError(const std::string& message, std::string place = {})
        : std::runtime_error(message), where(std::move(place)) {}

    std::string where;
};

struct Attribute {
    std::string name;  // Empty for an argument given by position.
    std::string text;
};

// An SVG element, a call of a template, or a directive such as <repeat>.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string where;

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    // Replaces the attribute of that name, or adds it.
    void Set(const Attribute& attribute);
};
