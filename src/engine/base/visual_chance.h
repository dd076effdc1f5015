#pragma once

/// A number from `low` to `high` for looks alone. It has a generator of its own, so that sparks and shakes never
/// change what a seeded game draws.
float VisualChance(float low, float high);
