#pragma once

#include <string_view>

namespace BlessManager {

/// What a blessing does to the run at the moment it is taken, with its toast; nothing for an id that has no such
/// effect. The hero already holds the blessing, and the caller recomputes the hero's status afterwards.
void ApplyInstantEffect(std::string_view id);

}  // namespace BlessManager
