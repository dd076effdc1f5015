// What several windows of the home screen share. State that one window owns stays beside that window.
#pragma once

#include "engine/base/state.h"

namespace ViewHome {

/// What the end of a run leaves for the next showing of the home page.
struct Homecoming {
    bool canFeedCat = false;
};
inline Homecoming& homecoming() { return AppState<Homecoming>(); }

}  // namespace ViewHome
