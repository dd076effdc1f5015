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

AttributePoints::AttributePoints(double points, int levels) : total_(std::floor(points)), open_(total_) {
    for (size_t i = 0; i < placed_.size(); ++i) {
        placed_[i] = static_cast<double>(levels) * PointsPerLevel()[i];
        open_ -= placed_[i];
    }
}

double AttributePoints::EarnedBy(double levels) { return levels * PointsPerLevel().back(); }

double AttributePoints::placed(AttrType attribute) const { return placed_[Index(attribute)]; }

void AttributePoints::Place(AttrType attribute, int amount) {
    if (amount > open_ || placed(attribute) + amount < 0) return;
    placed_[Index(attribute)] += amount;
    open_ -= amount;
}

void AttributePoints::PlaceAutomatically() {
    const double to_spread = open_;
    for (size_t i = 0; i < placed_.size(); ++i) {
        const double share = std::floor(to_spread * DataManager::data().att_per[i]);
        placed_[i] += share;
        open_ -= share;
    }
    placed_[Index(AttrType::VIT)] += open_;
    open_ = 0;
    ExplainAutoOnce();
}

void AttributePoints::Reset() {
    placed_ = {};
    open_ = total_;
}

bool AttributePoints::Confirm() {
    if (open_ >= 1) return false;
    for (const AttrType attribute : kAttrTypes) {
        DungeonManager::data().Attribute(attribute) += placed(attribute);
        if (total_ > 0) DataManager::data().att_per[Index(attribute)] = placed(attribute) / total_;
    }
    // The points are spent: confirming again adds nothing.
    total_ = 0;
    Reset();
    DungeonManager::UpdateHeroStatus();
    GameManager::SaveGame();
    return true;
}
