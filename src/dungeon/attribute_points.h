#pragma once

#include <array>

#include "core/constant.h"

/// The points that a level-up has earned, while the player spreads them over the five attributes.
class AttributePoints {
public:
    /// The hero class's standard split for `levels` comes placed; only points beyond it are open.
    AttributePoints(double points, int levels);

    /// The points that the current hero's class earns with so many levels.
    static double EarnedBy(double levels);

    double total() const { return totalBoostPoints_; }
    double open() const { return curBoostPoints_; }
    double placed(AttrType attribute) const;

    /// A negative `amount` takes points back. Ignored when there are not that many to place or to take back.
    void Place(AttrType attribute, int amount);
    /// Spreads the open points by the shares of the last confirmed split, and explains that the first time.
    void PlaceAutomatically();
    void Reset();

    /// Adds the points to the run hero, remembers the shares and saves. Refuses while any point is open.
    bool Confirm();

private:
    double totalBoostPoints_;
    double curBoostPoints_;
    std::array<double, 5> boostBuffer_{};
};
