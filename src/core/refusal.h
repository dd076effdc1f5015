#pragma once

#include <string_view>

#include "core/language.h"
#include "core/notices.h"

/// Toasts the reason and gives false, for a rule to return.
inline bool Refuse(std::string_view text_key) {
    ViewManager::PopUpMessage(Language::Get(text_key));
    return false;
}
