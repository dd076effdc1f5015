// The rules' shorthand for telling the battle screen what has happened.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_view.h"

/// The pause, in seconds, that lets the player see one thing happen.
inline constexpr double kBeatSeconds = 0.5;

inline Wait Beat() { return Seconds(kBeatSeconds); }

void RedrawBattle();
void ShowAnim(const Fighter& unit, FighterAnim anim);
/// Floats a text with no animation.
void ShowText(const Fighter& unit, const std::string& text);
void ShowHeal(const Fighter& unit, double amount);
/// The unit winces, or dies if it has no health left.
void ShowHarm(const Fighter& unit, const std::string& text, TextTint tint);
/// "-120(Burn)".
std::string HarmText(double change, std::string_view cause_key);
/// Ends both shakes of a monster slot.
void StopShakes(int monster_slot);
