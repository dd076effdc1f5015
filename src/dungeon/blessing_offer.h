#pragma once

#include <array>
#include <vector>

#include "core/records/bless.h"

/// The blessings laid out in a blessing room, from their draw until the player has taken one, or now and then two.
class BlessingOffer {
public:
    static constexpr int kSlots = 3;
    static constexpr int kExtraPrice = 50;
    static constexpr int kDailyExtras = 5;

    enum class Outcome {
        BagFull,       ///< the scrolls have no room, and nothing has changed
        Taken,         ///< the offer is over
        ExtraOffered,  ///< taken, and the player may pay for a second one
    };

    /// Draws the blessings, which may be fewer than the slots.
    BlessingOffer();

    /// Whether the slot holds a blessing that is still to be had.
    bool IsOpen(int slot) const;
    bool IsEmpty() const { return blessList_.empty(); }
    const Bless& At(int slot) const { return *blessList_[slot]; }
    /// How many scrolls a scroll blessing in that slot gives.
    int ScrollCount(int slot) const { return scrollNums_[slot]; }

    Outcome Take(int slot);

    static int ExtrasToday();
    static void CountExtra();

private:
    static constexpr int kNone = -1;

    std::vector<Ref<Bless>> blessList_;
    std::array<int, kSlots> scrollNums_{};
    /// The slot taken first, once a second blessing is on offer.
    int blesshide_ = kNone;
};
