// The small arithmetic between braces. docs/ART.md lists its operators and functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "value.h"

// Gives meaning to the names in an expression. Both operations throw ArtError for an unknown name.
class Names {
public:
    virtual ~Names() = default;
    virtual Value Variable(std::string_view name) = 0;
    virtual Value Call(std::string_view name, const std::vector<Value>& arguments) = 0;
};

Value Evaluate(std::string_view expression, Names& names);

// Replaces each "{expression}" in the text. A text that is one such group keeps the value's full precision.
Value Interpolate(std::string_view text, Names& names);

// Follows names and expressions ("hair", "light(gold)") until it reaches what SVG understands: a "#" colour, a
// "url(...)" or "none".
std::string ResolvePaint(const Value& value, Names& names);
