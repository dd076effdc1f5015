#pragma once

#include <memory>
#include <utility>

// Mutable state is a small struct beside the code that owns it, made on first use and held by a scope. Ending the
// scope drops all of it, so a screen load, a restart and a test begin clean with no reset list to keep.

enum class Scope { App, Screen };

/// Drops everything that the scope holds, latest first. Ending the application ends the screen too.
void EndScope(Scope scope);

namespace detail {

void HoldInScope(Scope scope, void (*drop)());

template <class T, Scope kScope>
struct Scoped {
    static inline T* instance = nullptr;

    static T& Get() {
        if (!instance) {
            instance = new T();
            HoldInScope(kScope, [] { delete std::exchange(instance, nullptr); });
        }
        return *instance;
    }
};

}  // namespace detail

/// The one T of the running application.
template <class T>
T& AppState() {
    return detail::Scoped<T, Scope::App>::Get();
}

/// The one T of the loaded screen.
template <class T>
T& ScreenState() {
    return detail::Scoped<T, Scope::Screen>::Get();
}

namespace detail {

template <class Interface>
struct Socket {
    std::shared_ptr<Interface> plugged = std::make_shared<Interface>();
};

}  // namespace detail

/// How a lower layer calls a higher one: through an interface whose own functions do nothing, until an
/// implementation is plugged in.
template <class Interface>
Interface& Port() {
    return *AppState<detail::Socket<Interface>>().plugged;
}

/// Serves Port<Interface>() with this implementation until the application ends.
template <class Interface>
void Plug(std::shared_ptr<Interface> implementation) {
    AppState<detail::Socket<Interface>>().plugged = std::move(implementation);
}
