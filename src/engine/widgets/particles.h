#pragma once

#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/widgets/graphic.h"

/// Throws sprites out from its node's pivot, beginning anew whenever it wakes. The colour tints them all.
class Particles : public ComponentOf<Particles, Graphic> {
public:
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    struct Settings {
        std::vector<Sprite> sprites;  // each particle takes one; none gives plain squares
        float delay = 0;              // seconds from waking to the start
        int burst = 0;                // at the start
        float rate = 0;               // a second
        float seconds = 0;            // how long the rate lasts; 0 for ever
        Vec2 area;                    // the box that they are born in
        Range life{1, 1};
        Range size{32, 32};
        Range speed{100, 100};
        Range direction{0, 360};
        Range spin;  // degrees a second
        Vec2 gravity;
        float drag = 0;  // the rate at which they lose speed
        float end_scale = 1;
        bool additive = false;
    };

    Particles() = default;
    explicit Particles(Settings settings) : settings_(std::move(settings)) {}

    void Restart();

    void OnEnable() override { Restart(); }
    void OnFrame(float seconds) override;
    /// A stream that flows for ever.
    bool IsAmbient() const override { return settings_.rate > 0 && settings_.seconds <= 0; }
    void OnDraw(Painter& painter) override;

private:
    struct Particle {
        Sprite sprite;
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float spin = 0;
        float life = 0;
        float age = 0;
    };

    void Emit();
    void Burst();

    Settings settings_;
    std::vector<Particle> particles_;
    float time_ = 0;  // below 0 during the delay
    float owed_ = 0;  // the part of a particle that the rate has not yet made up
};
