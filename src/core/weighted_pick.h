#pragma once

#include <vector>

namespace ZrGameFormulas {

// An index drawn in proportion to its weight; 0 when the draw hits none, as with an empty list.
int RandomPickOneByWeights(const std::vector<float>& weights);

}  // namespace ZrGameFormulas
