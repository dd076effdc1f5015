#pragma once

#include <functional>
#include <memory>
#include <utility>

/// A record whose identity matters: every holder sees the same one. Null stands for "none".
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Something to do later. It may be empty.
using Action = std::function<void()>;

/// Runs an action unless it is empty. It takes a copy, so the action may replace the variable that held it.
inline void Run(Action action) {
    if (action) action();
}
