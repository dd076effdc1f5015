#pragma once

#include "engine/base/ref.h"

namespace ServerConnect {

/// Signs in with the platform's game account. When the platform refuses, an earlier sign-in still counts.
void ThirdLogin(const Action& on_success, const Action& on_failure = {});

/// Signs out of either kind of account, for good, and forgets the replies that are still to come.
void GooleLoginOut();

}  // namespace ServerConnect
