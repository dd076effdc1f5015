#pragma once

namespace ViewHome {

void OpenStatusWindow(bool anim);

}  // namespace ViewHome
