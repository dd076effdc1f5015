/*
 * Holds the blessings on offer and lets one be taken, with now and then a second. `Take` reports
 * what happened but does not call `CountExtra`, so the daily count is left to the caller.
 */
#include "dungeon/blessing_offer.h"

#include "core/key_value_store.h"
#include "core/red_dots.h"
#include "dungeon/blessings.h"
#include "dungeon/run_bag.h"
#include "engine/base/random.h"

namespace {

constexpr int kMostScrolls = 5;
/// A draw from 0 to 99 must reach this for a second blessing to be offered.
constexpr int kExtraFrom = 81;

// Only a scroll that the bag does not hold yet needs a free slot.
bool LacksRoom(const Bless& bless) {
    return bless.type == BlessManager::kScroll && !DungeonManager::IfHaveItem(bless.ID) &&
           DungeonManager::FreeBagSlots() <= 0;
}

}  // namespace

BlessingOffer::BlessingOffer() : blessList_(GameManager::BlessToOffer(kSlots)) {
    // The upper bound is left out of the draw, hence 1 to 5.
    for (int& count : scrollNums_) count = Random::Range(1, kMostScrolls + 1);
}

bool BlessingOffer::IsOpen(int slot) const { return slot < std::ssize(blessList_) && slot != blesshide_; }

BlessingOffer::Outcome BlessingOffer::Take(int slot) {
    if (LacksRoom(At(slot))) return Outcome::BagFull;
    BlessManager::AddBless(blessList_[slot], ScrollCount(slot));
    RedDotManager::UpdateRedDot("Bless", true);

    // Once a first pick is hidden this is false, so an offer gives at most one extra.
    const bool may_offer_extra = blesshide_ == kNone && blessList_.size() > 1 && ExtrasToday() < kDailyExtras;
    // The draws 81 to 99 pass, which is 19 in 100.
    if (!may_offer_extra || Random::Range(0, 100) < kExtraFrom) return Outcome::Taken;
    blesshide_ = slot;
    return Outcome::ExtraOffered;
}

int BlessingOffer::ExtrasToday() { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs(PrefKey::DoubleBless); }

void BlessingOffer::CountExtra() { DataManager::Zr_SaveAndAddInt_InOtherKeyValueSavePairs(PrefKey::DoubleBless, 1); }
