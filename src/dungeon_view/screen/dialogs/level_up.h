// The second face of the fight-won window, where the points of new levels are spread over the attributes.
#pragma once

#include "core/records/delivery_package.h"

namespace ViewDungeon {

/// Slides "content" and "bot" of the open fight-won window aside. OK closes the window and pops up `loot`, if any.
void PopLvlUpWindow(double points, int levels, const Ref<DeliveryPackage>& loot);
/// Turns the window back to its first face.
void ResetLvlUpWindow();

}  // namespace ViewDungeon
