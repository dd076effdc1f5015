#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace DataManager {

// The opaque colour of six hexadecimal digits; black for anything else.
inline Color HexToColor(std::string_view hex) {
    const bool six_digits = hex.size() == 6 && hex.find_first_not_of("0123456789abcdefABCDEF") == hex.npos;
    return six_digits ? Color::Parse(hex).value_or(kBlack) : kBlack;
}

}  // namespace DataManager
