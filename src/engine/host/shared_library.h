#pragma once

#include <string>

/// A library of the system's that is opened when first needed rather than at launch, where loading it, with all that
/// it needs in turn, would hold up the first frame. It stays open until the program ends.
class SharedLibrary {
public:
    /// Logs an error if the library cannot be opened.
    explicit SharedLibrary(std::string file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The function of that name; null, with an error logged, if the library lacks it.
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
