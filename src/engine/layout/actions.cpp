/*
 * Parses the calls written in a layout attribute and runs them against a registry of named
 * actions. Making a Binding splits the text and notes each name with its place; running it looks
 * the names up only then, so an action may be registered after a layout has bound it. Each call
 * reads its words through ActionArguments, which remembers a misfit. The registry is
 * application-wide, and comparing its two halves shows names bound but not registered, and the
 * reverse.
 */
#include "engine/layout/actions.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/layout/attributes.h"
#include "engine/layout/element.h"
#include "engine/scene/stage.h"

namespace {

using RawAction = std::function<void(ActionArguments&)>;

// With no path written, the node is the control itself: a bare "Hide" hides the control that was
// clicked.
RawAction OnNode(void (*act)(const Node&)) {
    return [act](ActionArguments& arguments) { act(arguments.Next<Node>()); };
}

struct Registry {
    std::map<std::string, RawAction, std::less<>> actions = {
        {"Show", OnNode([](const Node& node) { node.Show(); })},
        {"Hide", OnNode([](const Node& node) { node.Hide(); })},
        {"Toggle", OnNode([](const Node& node) { node.SetActive(!node.IsActive()); })},
        {"Press", OnNode([](const Node& node) { node.Press(); })},
    };
    std::set<std::pair<std::string, std::string>> bound;  // each action's name, and where it is bound
};

// Splits "A 1 'two words'; B" into calls, and each call into words.
std::vector<std::vector<std::string>> SplitCalls(std::string_view text) {
    std::vector<std::vector<std::string>> calls(1);
    while (!text.empty()) {
        size_t length = 1;
        if (text.front() == ';') {
            calls.emplace_back();
        } else if (text.front() == '\'') {
            // Without a closing quote the word runs to the end of the text. For 'ab the word has 2
            // characters, and the minimum below cuts the 4 to be removed down to the 3 there are.
            const std::string_view quoted = text.substr(1, text.find('\'', 1) - 1);
            calls.back().emplace_back(quoted);
            length = std::min(text.size(), quoted.size() + 2);
        } else if (text.front() != ' ') {
            // Neither a blank nor a semicolon gets here, so the word has at least one character
            // and the loop moves on.
            length = calls.back().emplace_back(text.substr(0, text.find_first_of(" ;"))).size();
        }
        text.remove_prefix(length);
    }
    // Drops what a trailing or doubled semicolon leaves behind; Binding relies on each call having
    // a first word.
    std::erase_if(calls, [](const auto& words) { return words.empty(); });
    return calls;
}

}  // namespace

std::string_view ActionArguments::NextText() {
    if (next_ < written_.size()) return written_[next_++];
    if (!value_) fit_ = false;
    // The control's value is handed out once. Asking again gives an empty text and a misfit.
    return std::exchange(value_, std::nullopt).value_or("");
}

// A written number may be a sum, such as "2*3". One that cannot be read counts as 0 and a misfit.
double ActionArguments::NextNumber() {
    const std::optional<float> number = Layouts::Evaluate(NextText());
    if (!number) fit_ = false;
    return number.value_or(0);
}

bool ActionArguments::NextFlag() {
    const std::string_view word = NextText();
    if (word == "true" || word == "false") return word == "true";
    const std::optional<float> number = Layouts::Evaluate(word);
    if (!number) fit_ = false;
    return number.value_or(0) != 0;
}

Node ActionArguments::NextNode() {
    // The control's value is not used up here, so a later parameter can still take it.
    if (next_ >= written_.size()) return source_;
    const std::string& path = written_[next_++];
    const Node node = path.starts_with('/') ? Stage::TryFind(path) : source_.TryFind(path);
    if (!node.data()) fit_ = false;
    return node;
}

void Actions::RegisterRaw(std::string_view name, RawAction action) {
    // The first action of a name stays; a second one is reported and dropped.
    const bool is_new = AppState<Registry>().actions.try_emplace(std::string(name), std::move(action)).second;
    if (!is_new) Log::Error("two actions are named {}", name);
}

std::vector<std::string> Actions::Unknown() {
    const Registry& registry = AppState<Registry>();
    std::vector<std::string> unknown;
    for (const auto& [name, where] : registry.bound)
        if (!registry.actions.contains(name)) unknown.push_back(where + ": " + name);
    return unknown;
}

std::vector<std::string> Actions::Unbound() {
    const Registry& registry = AppState<Registry>();
    std::set<std::string_view> bound;
    for (const auto& [name, where] : registry.bound) bound.insert(name);
    std::vector<std::string> unbound;
    for (const auto& [name, action] : registry.actions)
        if (!bound.contains(name)) unbound.push_back(name);
    return unbound;
}

struct Binding::Script {
    struct Call {
        std::string action;
        std::vector<std::string> arguments;
    };
    std::vector<Call> calls;
    std::string where;
};

Binding::Binding(std::string_view calls, std::string where) {
    Script script{{}, std::move(where)};
    for (const std::vector<std::string>& words : SplitCalls(calls)) {
        script.calls.push_back({words.front(), {words.begin() + 1, words.end()}});
        AppState<Registry>().bound.emplace(words.front(), script.where);
    }
    // Text without calls leaves the binding empty, so it tests as false.
    if (!script.calls.empty()) script_ = std::make_shared<const Script>(std::move(script));
}

void Binding::Run(const Node& source, std::optional<std::string_view> value) const {
    const std::shared_ptr<const Script> script = script_;  // an action may bind its control anew
    if (!script) return;
    for (const Script::Call& call : script->calls) {
        const auto& actions = AppState<Registry>().actions;
        const auto found = actions.find(call.action);
        if (found == actions.end()) {
            Layouts::LayoutError(script->where, "no action " + call.action);
            // One unknown name does not keep the remaining calls from running.
            continue;
        }
        ActionArguments arguments(source, call.arguments, value);
        const RawAction action = found->second;
        action(arguments);
        // Only reading the arguments shows whether they fit, so this comes after the action. Words
        // left over count as a misfit too.
        if (!arguments.Fit()) Layouts::LayoutError(script->where, "the arguments do not fit the action " + call.action);
    }
}
