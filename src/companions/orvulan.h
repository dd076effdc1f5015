// Orvulan, the cat god: a second track of levels that strengthens every hero and opens the game step by step.
#pragma once

#include "core/records/record.h"
#include "engine/base/clock.h"

namespace OrvulanManager {

/// "CatFood_0" and upwards.
inline constexpr int kFoodKinds = 5;
inline constexpr double kBonusPerLevel = 3;
inline constexpr double kCandlePrice = 10;

struct Data {
    /// Saved, but the candle rolls against `touchRate`.
    double humanRate = 10;
    /// The percent chance that a pet starts a gift, and that a candle calls up the human form.
    double touchRate = 30;
    /// Always a whole number.
    double Level = 1;
    double exp = 0;
    double VITBonus = 3;
    double HELBonus = 3;
    double SPIBonus = 3;
    double DEXBonus = 3;
    double LUCBonus = 3;
    /// 1 while a gift is on its way or waiting.
    int giftState = 0;
    DateTime giftStartTime;
    TimeSpan giftTimeSpan = TimeSpan::FromMinutes(1);

    SAVED_FIELDS(humanRate, touchRate, Level, exp, VITBonus, HELBonus, SPIBonus, DEXBonus, LUCBonus, giftState,
                 giftStartTime, giftTimeSpan);
};

Data& data();
void Init();
void SaveData();

/// The experience needed to pass `level`.
double Exp_need_for_lvl(double level);
int MaxEnergyAt(double level);
/// Adds experience, grants every level reached, saves, and returns the number of levels gained.
int AddExp(double amount);

/// Pets the cat; true when that starts a gift. Not to be called while one is pending.
bool Touch();
/// Pays for a candle; true when the human form answers it. False too when the coins are short.
bool GiveCandle();

}  // namespace OrvulanManager

namespace GameManager {

/// Rolls and pays the pending gift. The caller has checked that the wait is over.
void GetCatGift();

}  // namespace GameManager

/// What the companion's rules ask of its window.
class CompanionView {
public:
    virtual ~CompanionView() = default;

    /// Shows the level-up panel; called once for each level gained.
    virtual void RefreshLvPanel(const OrvulanManager::Data& /*fresh*/) {}
};
