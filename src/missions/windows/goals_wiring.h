#pragma once

/// The windows of achievements, routines and commissions.
void WireGoals();
