#pragma once

namespace Widgets {

/// Teaches the layout format the components, attributes and actions of this folder (see docs/WIDGETS.md).
void Register();

}  // namespace Widgets
