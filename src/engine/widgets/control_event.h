#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/actions.h"

/// What a control does when it is used: first the layout's binding, then the code's handlers. A copy keeps only the
/// binding. A handler may replace itself or destroy the control while it runs.
template <class... Value>
class ControlEvent {
public:
    using Handler = std::function<void(Value...)>;

    ControlEvent() = default;
    ControlEvent(const ControlEvent& other) : binding_(other.binding_) {}
    ControlEvent& operator=(const ControlEvent&) = delete;

    void Bind(Binding binding) { binding_ = std::move(binding); }

    /// Replaces the code's handlers.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void Clear() { handlers_.clear(); }

    void Fire(const Node& source, Value... value) const {
        const std::vector<Handler> handlers = handlers_;
        if (binding_) binding_.Run(source, AsText(value)...);
        for (const Handler& handler : handlers) handler(value...);
    }

private:
    static std::string AsText(const std::string& text) { return text; }
    static std::string AsText(double number) { return std::to_string(number); }

    Binding binding_;
    std::vector<Handler> handlers_;
};
