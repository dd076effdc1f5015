#pragma once

#include "engine/base/ref.h"

namespace ServerConnect {

/// Signs in with the platform's game account. When the platform refuses, an earlier sign-in still counts.
void ThirdLogin(const Action& on_success, const Action& on_failure = {});

}  // namespace ServerConnect
