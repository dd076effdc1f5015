/*
 * Reads the current hero's workshop progress and raises it one level at a time. BuyLevel first
 * asks WhyNoLevelUp; then one of the two GameManager functions does the raise through RaiseLevel,
 * which checks a cap of its own. Level, experience and material cost are read anew from the hero
 * and the bag on each call, so nothing is cached here.
 */
#include "items/smith_levels.h"

#include "companions/companion_gates.h"
#include "core/constant.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/progression.h"

namespace {

constexpr int kBaseMaterialCount = 10;
constexpr int kMaterialCountPerLevel = 5;

bool RaiseLevel(int& level, int& exp, int cap, const char* capped_key) {
    if (level >= cap) {
        ViewManager::PopUpMessage(Language::Get(capped_key));
        return false;
    }
    ++level;
    // Experience beyond what the level needed is not carried over.
    exp = 0;
    GameManager::SaveGame();
    return true;
}

}  // namespace

bool GameManager::LevelUpItemSmith() {
    HeroData& hero = DataManager::CurHero();
    return RaiseLevel(hero.ItemSmithLvl, hero.ItemSmithExp, DataManager::GetCurItemSmithMaxLvl(), "info_69");
}

bool GameManager::LevelUpEquipSmith() {
    HeroData& hero = DataManager::CurHero();
    return RaiseLevel(hero.EquipSmithLvl, hero.EquipSmithExp, DataManager::GetCurEquipSmithMaxLvl(), "info_55");
}

namespace Smithing {

Progress ProgressOf(Workshop workshop) {
    using namespace DataManager;
    const HeroData& hero = CurHero();
    // Any workshop but Items gets the equipment figures, Food included.
    if (workshop == Workshop::Items)
        return {hero.ItemSmithLvl, ItemSmithMaxLvl, hero.ItemSmithExp, Get_ExpNeed_ItemSmith_lvl(hero.ItemSmithLvl)};
    return {hero.EquipSmithLvl, EquipSmithMaxLvl, hero.EquipSmithExp, Get_ExpNeed_EquipSmith_lvl(hero.EquipSmithLvl)};
}

std::vector<std::string> RecipesOfLevel(Workshop workshop, int level) {
    return LevelledRecipes(workshop).IdsWhere([level](const SmithRecipe& recipe) { return recipe.level == level; });
}

Materials GetSmithLvlUpMaterial(Workshop workshop) {
    // At level 3 this asks for 3 * 5 + 10 = 25 of each material.
    const int count = ProgressOf(workshop).level * kMaterialCountPerLevel + kBaseMaterialCount;
    Materials materials;
    for (const std::string& id : MaterialIds(Constant::SmithLvlUp))
        materials.push_back(FindMaterial(DataManager::data().ItemInventory, id, count));
    return materials;
}

const char* WhyNoLevelUp(Workshop workshop, const RecipeList& listed) {
    const Progress progress = ProgressOf(workshop);
    if (progress.AtTop()) return workshop == Workshop::Items ? "info_113" : "info_118";
    if (listed.HasLocked()) return "info_216";
    if (progress.exp < progress.exp_needed) return "info_115";
    if (TimesCovered(GetSmithLvlUpMaterial(workshop)) < 1) return "info_116";
    return nullptr;
}

bool BuyLevel(Workshop workshop, const RecipeList& listed) {
    if (const char* reason = WhyNoLevelUp(workshop, listed)) {
        ViewManager::PopUpMessage(Language::Get(reason));
        return false;
    }
    // Worked out before the raise, since the cost follows the level: going from 3 to 4 takes 25 of
    // each, and afterwards it would read 30.
    const Materials price = GetSmithLvlUpMaterial(workshop);
    const bool raised =
        workshop == Workshop::Items ? GameManager::LevelUpItemSmith() : GameManager::LevelUpEquipSmith();
    // The raise can still be refused after WhyNoLevelUp found nothing, because RaiseLevel tests a
    // different cap from top_level. The materials are then kept.
    if (raised) Consume(price);
    return raised;
}

}  // namespace Smithing
