// Achievements and routines as their window lists them.
#pragma once

#include <string>
#include <vector>

#include "economy/goods.h"

struct Goal {
    /// In the order of listing.
    enum class State { Complete, Ongoing, Claimed };

    std::string id;
    State state = State::Ongoing;
    std::string name;
    std::string description;
    double count = 0;
    double required = 0;
    Reward reward;
};

/// By state, and within a state in table order.
std::vector<Goal> ListAchievements();
/// The same for one group of routines, without the claimed ones.
std::vector<Goal> ListRoutines(int group);
