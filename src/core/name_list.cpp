/*
 * Cuts a macro's argument text at its outer commas and takes one name from each piece.
 */
#include "core/name_list.h"

#include <cstddef>

namespace {

std::string_view NameOf(std::string_view argument) {
    const std::size_t quote = argument.find('"');
    if (quote != std::string_view::npos) return argument.substr(quote + 1, argument.rfind('"') - quote - 1);
    // Without quotes, the argument must hold something other than spaces, so a list cannot end in
    // a comma.
    const std::size_t first = argument.find_first_not_of(' ');
    return argument.substr(first, argument.find_last_not_of(' ') - first + 1);
}

}  // namespace

NameList SplitNames(std::string_view arguments) {
    NameList names;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == '(') ++depth;
        if (arguments[i] == ')') --depth;
        // A comma inside parentheses does not cut: A, B(1, "c") gives A and c.
        if (arguments[i] == ',' && depth == 0) {
            names.push_back(NameOf(arguments.substr(start, i - start)));
            start = i + 1;
        }
    }
    names.push_back(NameOf(arguments.substr(start)));
    return names;
}
