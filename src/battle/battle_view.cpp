/*
 * Maps each animation and text tint to its string by using the enum value as an index into a
 * constant table, so a table must keep the order of its enum.
 */
#include "battle/battle_view.h"

#include <array>

std::string_view AnimName(FighterAnim anim) {
    constexpr std::array<std::string_view, 12> kNames = {"",        "attack",  "hurt",    "death",
                                                         "heal",    "buff",    "debuff",  "basicattack",
                                                         "attack1", "attack2", "attack3", "switch"};
    // The size is checked against Switch, so this holds only while Switch stays the last
    // enumerator.
    static_assert(kNames.size() == static_cast<size_t>(FighterAnim::Switch) + 1);
    return kNames[static_cast<size_t>(anim)];
}

std::string_view TintHex(TextTint tint) {
    constexpr std::array<std::string_view, 4> kColours = {"FF0000", "0000FF", "C0C0C0", "6B8E23"};
    static_assert(kColours.size() == static_cast<size_t>(TextTint::Heal) + 1);
    return kColours[static_cast<size_t>(tint)];
}
