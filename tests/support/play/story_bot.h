#pragma once

#include "support/play/driver.h"

/// Plays the whole story from a first launch, as a patient player would: the tutorial by taps, then runs, the home's
/// growth between them, and the missions handed in from the home page. It comes back later when the energy is
/// short. For each dream that it clears it prints the day, the attempts and the team's power.
///
/// It stops once `dreams` dreams are cleared; with all of them, only once every mission is handed in, the door is
/// open and a higher difficulty too. A dream that holds it up for more than three days fails the step.
void PlayStory(Driver& driver, int dreams);
