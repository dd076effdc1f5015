/*
 * Holds a level-up's points while they are spread: the open points and those placed on the
 * attributes add up to the total. Placing only moves points within this object; `Confirm` alone
 * writes them to the run and saves the game.
 */
#include "dungeon/attribute_points.h"

#include <cmath>

#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "heroes/hero_stats.h"

namespace {

/// The current hero's points for one level: the five attributes, then their sum.
const auto& PointsPerLevel() { return DataManager::BoostPoints[DataManager::CurHero().HeroClass]; }

size_t Index(AttrType attribute) { return static_cast<size_t>(attribute); }

void ExplainAutoOnce() {
    if (DataManager::Zr_GetInt_InOtherKeyValueSavePairs(PrefKey::Auto_point_hint) != 0) return;
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(PrefKey::Auto_point_hint, 1);
    ViewManager::PopUpInfo("", Language::Get("info_33"));
}

}  // namespace

AttributePoints::AttributePoints(double points, int levels)
    : totalBoostPoints_(std::floor(points)), curBoostPoints_(totalBoostPoints_) {
    // With 12.8 points, 2 levels and a class that gives 1 to each attribute, the total is 12, each
    // attribute starts at 2 and 2 points stay open.
    for (size_t i = 0; i < boostBuffer_.size(); ++i) {
        boostBuffer_[i] = static_cast<double>(levels) * PointsPerLevel()[i];
        curBoostPoints_ -= boostBuffer_[i];
    }
}

double AttributePoints::EarnedBy(double levels) { return levels * PointsPerLevel().back(); }

double AttributePoints::placed(AttrType attribute) const { return boostBuffer_[Index(attribute)]; }

void AttributePoints::Place(AttrType attribute, int amount) {
    if (amount > curBoostPoints_ || placed(attribute) + amount < 0) return;
    boostBuffer_[Index(attribute)] += amount;
    curBoostPoints_ -= amount;
}

void AttributePoints::PlaceAutomatically() {
    // Fixed before the loop, since the open points shrink with each share.
    const double to_spread = curBoostPoints_;
    for (size_t i = 0; i < boostBuffer_.size(); ++i) {
        const double share = std::floor(to_spread * DataManager::data().att_per[i]);
        boostBuffer_[i] += share;
        curBoostPoints_ -= share;
    }
    // Rounding down leaves a rest, and VIT takes it: 7 points at 0.4, 0.3, 0.1, 0.1 and 0.1 give
    // 2, 2, 0, 0 and 0, and 3 more for VIT.
    boostBuffer_[Index(AttrType::VIT)] += curBoostPoints_;
    curBoostPoints_ = 0;
    ExplainAutoOnce();
}

void AttributePoints::Reset() {
    // Also takes back the standard split that the constructor placed.
    boostBuffer_ = {};
    curBoostPoints_ = totalBoostPoints_;
}

bool AttributePoints::Confirm() {
    if (curBoostPoints_ >= 1) return false;
    for (const AttrType attribute : kAttrTypes) {
        DungeonManager::data().Attribute(attribute) += placed(attribute);
        // Avoids a division by 0, and keeps the remembered shares when a second call finds a total
        // of 0.
        if (totalBoostPoints_ > 0)
            DataManager::data().att_per[Index(attribute)] = placed(attribute) / totalBoostPoints_;
    }
    // The points are spent: confirming again adds nothing.
    totalBoostPoints_ = 0;
    // The total must be 0 by now, or this would open the spent points again.
    Reset();
    DungeonManager::UpdateHeroStatus();
    GameManager::SaveGame();
    return true;
}
