/*
 * Answers the names and calls in expressions from a chain of scopes. Bind opens a scope and fills
 * it with the parameters of a declaration; Call tries the built-ins, then binds a library function
 * and evaluates it there. Evaluation comes back to Variable and Call, so recursion passes through
 * Open, which limits it. Scopes point to their parents and do not own them, so a parent must stay
 * alive and in place while a child is in use.
 */
#include "scope.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "builtins.h"

namespace {

constexpr int kMaxDepth = 200;
// As a parameter's default, this marks it as required, and the next one makes it take all
// positional values that are left.
constexpr std::string_view kRequired = "?";
constexpr std::string_view kTheRest = "...";

Value JoinRest(const std::vector<Value>& values, size_t& next) {
    std::string list;
    // Moves `next` to the end, so Bind finds nothing left over. Without values the list is empty
    // text.
    for (; next < values.size(); ++next) list += (list.empty() ? "" : ",") + values[next].Text();
    return list;
}

}  // namespace

bool IsParameter(const Element& declaration, std::string_view name) {
    const bool is_reserved = name == "name" || name == "size" || name == "box" || name == "is";
    return !is_reserved && declaration.Find(name) != nullptr;
}

Scope Scope::Open(const Scope* fallback) const {
    if (depth_ > kMaxDepth) throw ArtError("this draws or calls itself without end");
    Scope inner(sources_, emit_def_);
    inner.outer_ = this;
    inner.fallback_ = fallback;
    inner.depth_ = depth_ + 1;
    return inner;
}

void Scope::Set(std::string name, Value value) { variables_.emplace_back(std::move(name), std::move(value)); }

Scope Scope::Bind(const Element& declaration, std::vector<Value> positional, Sources::ByName<Value> named) const {
    Scope inner = Open();
    const std::string& name = declaration.Require("name");
    size_t next = 0;
    // Parameters are set in the order of declaration, which a default may rely on: with a="?" and
    // b="{a}", the one argument 5 gives a = 5 and then b = 5.
    for (const auto& [parameter, default_text] : declaration.attributes) {
        if (!IsParameter(declaration, parameter)) continue;
        if (const auto given = named.find(parameter); given != named.end()) {
            // A variant overrides by name what its original gave by position.
            if (next < positional.size()) ++next;
            inner.Set(parameter, std::move(given->second));
        } else if (default_text == kTheRest) {
            inner.Set(parameter, JoinRest(positional, next));
        } else if (next < positional.size()) {
            inner.Set(parameter, std::move(positional[next++]));
        } else if (default_text == kRequired) {
            throw ArtError("'" + name + "' needs '" + parameter + "'");
        } else {
            inner.Set(parameter, inner.Argument(default_text));
        }
    }
    if (next < positional.size()) throw ArtError("'" + name + "' has no use for '" + positional[next].Text() + "'");
    // Must come last, because the fingerprint covers the parameters set above.
    if (declaration.name == "template") inner.Set("id", name + "-" + inner.Fingerprint());
    return inner;
}

Value Scope::Argument(std::string_view text) {
    Value value = Interpolate(text, *this);
    const size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) return value;
    const std::string_view name = text.substr(0, open);
    // Braces are already replaced here, so a call may be built from variables. A value that is a
    // list of several items stays as it is, even if it starts like a call.
    const bool is_call = (IsBuiltin(name) || sources_.functions.contains(name)) && value.Items().size() == 1;
    return is_call ? Evaluate(value.Text(), *this) : value;
}

std::string Scope::Fingerprint() const {
    std::string key;
    for (const auto& [name, value] : variables_) key += name + '=' + value.Text() + ';';
    // An enclosing template's id already stands for everything outside it.
    const bool has_id = std::ranges::any_of(variables_, [](const auto& variable) { return variable.first == "id"; });
    // While Bind makes an id, its own scope has none yet, so the key takes in the outer scopes up
    // to the nearest one with an id.
    if (outer_ && !has_id) key += outer_->Fingerprint();
    if (fallback_) key += fallback_->Fingerprint();
    return fmt::format("{:x}", StableHash(key));
}

const Value* Scope::Find(std::string_view name) const {
    // The newest of two of one name wins.
    for (auto at = variables_.rbegin(); at != variables_.rend(); ++at) {
        if (at->first == name) return &at->second;
    }
    // The whole outer chain, with the fallbacks inside it, comes before this scope's own fallback.
    const Value* found = outer_ ? outer_->Find(name) : nullptr;
    return found || !fallback_ ? found : fallback_->Find(name);
}

Value Scope::Variable(std::string_view name) {
    if (const Value* value = Find(name)) return *value;
    if (const auto entry = sources_.palette.find(name); entry != sources_.palette.end()) return entry->second;
    throw ArtError("unknown name '" + std::string(name) + "'");
}

Value Scope::Call(std::string_view name, const std::vector<Value>& arguments) {
    // Built-ins go first, so a library function of the same name is not reached.
    if (auto result = CallBuiltin(name, arguments, *this)) return *std::move(result);
    const auto entry = sources_.functions.find(name);
    if (entry == sources_.functions.end()) throw ArtError("unknown function '" + std::string(name) + "'");
    const Element& function = entry->second;
    // Opened from the calling scope, so the function's body also sees the caller's variables.
    Scope inner = Bind(function, arguments, {});
    return function.name == "def" ? emit_def_(function, inner) : Evaluate(function.Require("is"), inner);
}
