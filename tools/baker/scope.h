// The variables and functions in reach at one point of a drawing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "expression.h"
#include "sources.h"

class Scope;

// Emits a <def> with its parameters bound and returns the "url(#...)" that refers to it.
using DefEmitter = std::function<std::string(const Element& def, Scope& parameters)>;

// A scope sees its own variables, then those of the scope that opened it, then those of `fallback`, then the palette.
// So a part sees the variables of whatever draws it.
class Scope final : public Names {
public:
    Scope(const Sources& sources, const DefEmitter& emit_def) : sources_(sources), emit_def_(emit_def) {}
    Scope Open(const Scope* fallback = nullptr) const;

    void Set(std::string name, Value value);
    // Opens the scope of a template or function, with its parameters set from the arguments and the defaults. Its
    // variable `id` differs between any two uses that could draw differently.
    Scope Bind(const Element& declaration, std::vector<Value> positional, Sources::ByName<Value> named) const;
    // The value of an argument's text: braces are replaced, and a bare call such as "light(gold)" is computed.
    Value Argument(std::string_view text);

    Value Variable(std::string_view name) override;
    Value Call(std::string_view name, const std::vector<Value>& arguments) override;

private:
    const Value* Find(std::string_view name) const;
    std::string Fingerprint() const;

    const Sources& sources_;
    const DefEmitter& emit_def_;
    const Scope* outer_ = nullptr;
    const Scope* fallback_ = nullptr;
    int depth_ = 0;
    std::vector<std::pair<std::string, Value>> variables_;
};

// False for the attributes that describe the declaration itself, such as its name.
bool IsParameter(const Element& declaration, std::string_view name);
