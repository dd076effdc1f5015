// The functions that cannot be written in a library: trigonometry, chance and colour arithmetic.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "expression.h"

bool IsBuiltin(std::string_view name);

// Empty if there is no such function. `names` resolves the colours among the arguments.
std::optional<Value> CallBuiltin(std::string_view name, const std::vector<Value>& arguments, Names& names);
