#pragma once

#include "support/play/driver.h"

/// Makes that many random taps and drags on reachable controls, with waits between, and checks the records after each
/// (see invariants.h). A failure names the last few.
void Monkey(Driver& driver, int steps);
