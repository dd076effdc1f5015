#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/name_list.h"

// Declares an enumeration, numbered from 0, whose members can be turned into their names and back.
#define NAMED_ENUM(Name, ...)                                    \
    enum class Name { __VA_ARGS__ };                             \
    inline const NameList& MemberNames(Name) {                   \
        static const NameList kNames = SplitNames(#__VA_ARGS__); \
        return kNames;                                           \
    }                                                            \
    static_assert(true)

// The member's name, or the number itself when no member has it.
template <class Enum>
std::string EnumName(Enum value) {
    const NameList& names = MemberNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

// The member of exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const NameList& names = MemberNames(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <class Enum>
int EnumCount() {
    return static_cast<int>(MemberNames(Enum{}).size());
}
