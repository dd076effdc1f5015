#pragma once

namespace ViewHome {

bool IsDoorOpen();
/// The close-up of the front door, where its key can be used.
void Open_the_door();

}  // namespace ViewHome
