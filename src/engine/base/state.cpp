#include "engine/base/state.h"

#include <vector>

namespace {

std::vector<void (*)()>& HeldBy(Scope scope) {
    static std::vector<void (*)()> app;
    static std::vector<void (*)()> screen;
    return scope == Scope::App ? app : screen;
}

bool DropLatest(Scope scope) {
    auto& held = HeldBy(scope);
    if (held.empty()) return false;
    const auto drop = held.back();
    held.pop_back();
    drop();
    return true;
}

}  // namespace

void detail::HoldInScope(Scope scope, void (*drop)()) { HeldBy(scope).push_back(drop); }

void EndScope(Scope scope) {
    // A destructor may bring other state back to life, so look again after every drop.
    while (DropLatest(Scope::Screen) || (scope == Scope::App && DropLatest(Scope::App))) {
    }
}
