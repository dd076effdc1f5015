// What the workshop window and its panels know of one another.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "items/recipe_book.h"
#include "items/smith_levels.h"
#include "items/smithing.h"

namespace ViewHome {

struct WorkshopState {
    Workshop workshop = Workshop::Equipment;
    Smithing::RecipeFilter filter;
    /// As last built: it does not follow the bag by itself.
    Smithing::RecipeList listed;
};
WorkshopState& workshopState();
inline Workshop CurrentWorkshop() { return workshopState().workshop; }

Node SmithingWindow();
void OpenWorkshop(Workshop workshop);
std::string WorkshopTitle();
std::string WorkshopIconPath();
/// Fills an "exp_bar"; at the top level it is full and blank.
void ShowSmithExp(const Node& bar, const Smithing::Progress& progress, float seconds);

void OpenSmithingPanel(const std::string& product);
/// Redraws the crafting panel for the count on its slider.
void InputSmithNum();

void OpenSmithUnlockPanel(const Smithing::ListedRecipe& recipe);
void OpenSmithRecipeUnlockPanel(const std::string& dish);

void OpenSmithingLvlUpPanel();

}  // namespace ViewHome
