// The idle battle's page: a miniature in a dream bubble over the bed, or the whole screen, with the chest.
#pragma once

#include "engine/scene/node.h"

namespace ViewHome {

/// Enlarges the page and starts the battle, which goes on in the miniature afterwards.
void OpenOffLinePanel();
void ShowIdleMiniature(bool shown);
/// Wherever it is at present.
Node IdlePage();

}  // namespace ViewHome

void WireIdleBattle();
