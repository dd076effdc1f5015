#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/log.h"

/// A library of the system's that is opened after launch, when first needed or ahead of that (LazyLibrary), where
/// loading it, with all that it needs in turn, would hold up the first frame. It stays open until the program ends.
class SharedLibrary {
public:
    /// Logs nothing, since it may be opened on any thread and only the main one writes the log: see LazyLibrary.
    explicit SharedLibrary(std::string file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The function of that name; null, and a fault, if the library lacks it.
    template <class Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

    /// Whether it opened and had every function asked of it.
    bool IsUsable() const { return fault_.empty(); }
    /// Why not, for the player.
    const std::string& Fault() const { return fault_; }

private:
    void* FindSymbol(const char* name);

    std::string file_;
    void* handle_ = nullptr;
    std::string fault_;
};

/// Declares a member holding the library's function of that name, as its header declares it, found as the member is
/// made:
///
///     struct Curl {
///         SharedLibrary library{"libcurl.so.4"};
///         LIBRARY_FUNCTION(library, curl_easy_init);
///     };
///     curl.curl_easy_init();
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is what the member is called, which takes no parentheses
#define LIBRARY_FUNCTION(library, name) decltype(&::name) name = (library).Find<decltype(::name)>(#name)

/// A struct such as `Curl` above, made once: by its first use, or ahead of it on a thread of its own.
template <class Functions>
class LazyLibrary {
public:
    /// Starts opening it on a thread of its own, so that the first use finds it open, or waits only for what is left.
    void OpenAhead() {
        if (!ahead_.joinable()) ahead_ = std::jthread([this] { Open(); });
    }

    /// On the main thread: the functions, opened now unless they are. The first call logs why they are unusable.
    const Functions& Get() {
        const Functions& functions = Open();
        if (!checked_ && !functions.library.IsUsable()) Log::Error("{}", functions.library.Fault());
        checked_ = true;
        return functions;
    }

private:
    const Functions& Open() {
        std::call_once(made_, [this] { functions_.emplace(); });
        return *functions_;
    }

    std::once_flag made_;
    std::optional<Functions> functions_;
    bool checked_ = false;
    std::jthread ahead_;  // last, so that it is joined before the rest is let go
};
