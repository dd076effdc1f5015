#pragma once

#include "support/play/driver.h"

/// Fails the step if the records hold what no play may lead to: a count of items, coins, gems or energy below zero, or
/// a number that is not a number. With `saved`, the save files are written and read through for such numbers too.
void CheckInvariants(bool saved);

/// Closes whatever is open, and plays out an open run, until the home page takes taps. Fails where a player would
/// be stuck.
void GoHome(Driver& driver);
