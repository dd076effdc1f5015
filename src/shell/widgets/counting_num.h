#pragma once

#include "engine/base/clock.h"
#include "engine/scene/component.h"

/// Counts a time down on its text as "1:0:5", once a real second, and empties the text at zero.
class CountingNum : public ComponentOf<CountingNum> {
public:
    /// The node must be visible: hiding it ends the count.
    void StartCounting(TimeSpan span);
    void StopCounting();
};
