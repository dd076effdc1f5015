/*
 * Opens a system library at construction and looks up its functions, keeping the first failure as
 * text rather than reporting it.
 */
#include "engine/host/shared_library.h"

#include <utility>

#include <dlfcn.h>
#include <fmt/core.h>

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_NOW)) {
    if (handle_) return;
    // dlerror clears its message once read.
    const char* const reason = dlerror();
    fault_ = reason ? reason : "cannot open " + file_;
}

void* SharedLibrary::FindSymbol(const char* name) {
    if (!handle_) return nullptr;
    void* const symbol = dlsym(handle_, name);
    if (!symbol && IsUsable()) fault_ = fmt::format("{} has no {}", file_, name);
    return symbol;
}
