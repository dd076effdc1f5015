// The notebook of what each region of the dream has given away about the sleepless night.
#include "dungeon/preparation/dream_choice.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace {

constexpr int kCluesCatLevel = 8;

}  // namespace

void ViewHome::OpenClueWindow() {
    if (!LockedFunction(kCluesCatLevel)) return;
    ShowHeaderShop(false);
    for (const Node& clue : ListContent(PopOpen(FindWindow("ClueWindow"))).Children()) {
        ShowOnOff(clue, DungeonManager::IsRegionCleared(clue.SiblingIndex()));
    }
}
