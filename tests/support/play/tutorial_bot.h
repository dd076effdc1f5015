#pragma once

#include <cstdio>
#include <string>

#include "support/play/driver.h"

/// Plays the tutorial by taps alone, from the start page or from wherever it stands, until the records hold that resume
/// point. With "null" it goes on to the first floor of the first dream.
///
/// With a `log`, it taps only once the screen has settled, so that each tap would do the same however late it came,
/// and writes each tap there as its pixel from the top left and the game's seconds since the one before. A player
/// with a real pointer can then follow the same road at a slower pace.
void PlayTutorial(Driver& driver, const std::string& resume_point, std::FILE* log = nullptr);
