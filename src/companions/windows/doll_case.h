#pragma once

namespace ViewHome {

/// Opens the case on its shelves, made anew. Below the cat's level for dolls, a toast names that level.
void Open_doll_case();

}  // namespace ViewHome

void WireDollCase();
