#pragma once

namespace ViewHome {

void ChooseHeroPanel(int index);

}  // namespace ViewHome
