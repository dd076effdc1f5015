#pragma once

#include <string>

#include "support/play/driver.h"

/// Plays the tutorial by taps alone, from the start page or from wherever it stands, until the records hold that resume
/// point. With "null" it goes on to the first floor of the first dream.
void PlayTutorial(Driver& driver, const std::string& resume_point);
