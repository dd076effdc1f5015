#pragma once

#include "support/play/driver.h"

/// Makes that many random taps and drags on reachable controls, with waits between. A failure names the last few.
void Monkey(Driver& driver, int steps);
