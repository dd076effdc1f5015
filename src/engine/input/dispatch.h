#pragma once

#include "engine/input/input_event.h"

/// The stage's side of input.
namespace Input {

void Dispatch(const InputEvent& event);
void EndFrame();

}  // namespace Input
