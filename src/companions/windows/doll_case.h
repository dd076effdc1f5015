#pragma once

namespace ViewHome {

void Open_doll_case();

}  // namespace ViewHome
