// What several windows of the home screen share. State that one window owns stays beside that window.
#pragma once

#include <vector>

#include "engine/base/state.h"

namespace ViewHome {

/// Which pieces the bag, the change window and the level-up panel list. An empty list lets all pass.
struct EquipFilters {
    static constexpr int kAnyPosition = -1;

    int equipFilter = kAnyPosition;
    std::vector<int> equip_star;
    std::vector<int> equip_rare;
};
inline EquipFilters& equipFilters() { return ScreenState<EquipFilters>(); }

/// What the end of a run leaves for the next showing of the home page.
struct Homecoming {
    bool canFeedCat = false;
};
inline Homecoming& homecoming() { return AppState<Homecoming>(); }

}  // namespace ViewHome
