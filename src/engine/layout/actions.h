#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"

/// Hands a bound action its arguments, in order. When the written ones run out, a Node is the control itself and
/// anything else is the control's new value.
class ActionArguments {
public:
    ActionArguments(Node source, const std::vector<std::string>& written, std::optional<std::string_view> value)
        : source_(std::move(source)), written_(written), value_(value) {}

    template <class T>
    T Next() {
        if constexpr (std::is_same_v<T, Node>)
            return NextNode();
        else if constexpr (std::is_same_v<T, bool>)
            return NextFlag();
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(static_cast<int>(NextNumber()));
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(NextNumber());
        else
            return T(NextText());
    }

    /// Whether every argument was there and of the right kind, with none left over.
    bool Fit() const { return fit_ && next_ >= written_.size(); }

private:
    std::string_view NextText();
    double NextNumber();
    bool NextFlag();
    Node NextNode();

    Node source_;
    const std::vector<std::string>& written_;
    std::optional<std::string_view> value_;
    size_t next_ = 0;
    bool fit_ = true;
};

/// The named actions that layouts bind: on-click="OpenBag Equip 2; Hide ..".
/// Built in: Show PATH, Hide PATH, Toggle PATH and Press PATH, with paths relative to the control.
namespace Actions {

void RegisterRaw(std::string_view name, std::function<void(ActionArguments&)> action);

template <class Result, class... Params>
void RegisterTyped(std::string_view name, std::function<Result(Params...)> action) {
    RegisterRaw(name, [action = std::move(action)](ActionArguments& arguments) {
        /// The braces make the arguments be read from left to right.
        std::tuple<std::decay_t<Params>...> values{arguments.Next<std::decay_t<Params>>()...};
        if (arguments.Fit()) std::apply(action, std::move(values));
    });
}

/// Takes a function or lambda whose parameters are numbers, enums, bools, strings or Nodes (written as paths).
template <class Function>
void Register(std::string_view name, Function action) {
    RegisterTyped(name, std::function(std::move(action)));
}

/// "file:line: Name" for each action that a layout loaded so far binds and nobody has registered.
std::vector<std::string> Unknown();

/// Each registered action that no layout loaded so far binds.
std::vector<std::string> Unbound();

}  // namespace Actions

/// The calls of one attribute such as on-click. Running an unknown action, or one whose arguments do not fit, logs an
/// error with the file and line.
class Binding {
public:
    Binding() = default;
    Binding(std::string_view calls, std::string where);

    explicit operator bool() const { return script_ != nullptr; }
    void Run(const Node& source, std::optional<std::string_view> value = {}) const;

private:
    struct Script;
    std::shared_ptr<const Script> script_;
};
