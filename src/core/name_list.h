#pragma once

#include <string_view>
#include <vector>

using NameList = std::vector<std::string_view>;

// The names in a macro's stringified argument list. An argument that holds a quoted text is named by that text.
// The views point into `arguments`, which is a literal.
NameList SplitNames(std::string_view arguments);
