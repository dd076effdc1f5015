// Choosing gifts for a doll, and giving them.
#pragma once

#include <array>
#include <string>

#include "core/records/doll.h"

namespace DollGifts {

/// The kinds are numbered from the smallest gift to the greatest.
inline constexpr int kKinds = 5;
/// How many of each kind are to be given.
using Selection = std::array<int, kKinds>;

std::string ItemId(int kind);
double Held(int kind);
int FavourOf(const Selection& selection);

/// Adds one, or toasts that there is none left or that the selection already fills the doll's favour.
bool SelectOneMore(Selection& selection, int kind, const Doll& doll);
/// As much as fills the doll's favour, or all that is held; the greatest gifts first.
Selection SelectEnough(const Doll& doll);
/// Hands the gifts over and saves, or toasts why not.
bool Give(const Selection& selection, Doll& doll);

}  // namespace DollGifts
