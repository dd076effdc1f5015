// Draws the recipes of the open workshop, and the details that their slots lead to.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "items/smithing.h"

enum class RecipeLook {
    /// Held and needed counts.
    Listed,
    /// The same, and a tap on the product opens its details.
    Interactive,
    /// Needed counts alone.
    Preview,
};

namespace ViewManager {

/// Fills the "Target" and the "MaterialPanel" of a block for `count` products.
void PresentSmithing(const std::string& product, const Node& block, RecipeLook look, int count = 1);
void PresentSmithTargetHelper(const std::string& product, const Node& slot);
/// A tap opens the material's details. A material with no stack gives an empty slot.
void PresentSmithMaterialHelper(const Smithing::Material& material, const Node& slot, bool is_preview = false);

}  // namespace ViewManager

namespace ViewHome {

/// The details of a listed product. Going back opens the workshop afresh.
void OpenProductPage(const std::string& product);

}  // namespace ViewHome
