/*
 * Simulates and draws a burst or a stream of short-lived sprites. Restart sets the clock, which is
 * below zero during a delay; OnFrame then emits, moves and removes particles, and OnDraw works out
 * size, fade and turn from each one's age. Ticking stops once nothing is being emitted and no
 * particle is alive, until the next Restart.
 */
#include "engine/widgets/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/visual_chance.h"
#include "engine/scene/scenery.h"

namespace {

// The shares of its life over which a particle fades in and out.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.5f;

float Pick(Particles::Range range) { return VisualChance(range.low, range.high); }

}  // namespace

void Particles::Restart() {
    particles_.clear();
    time_ = -settings_.delay;
    owed_ = 0;
    // Without a delay the burst happens here, and OnFrame does not repeat it, since the clock is
    // not below 0.
    if (time_ >= 0) Burst();
    SetTicking(true);
}

void Particles::Burst() {
    for (int i = 0; i < settings_.burst; ++i) Emit();
}

void Particles::Emit() {
    Particle& particle = particles_.emplace_back();
    // The remainder keeps the index valid should the draw come out as the count itself.
    if (const size_t count = settings_.sprites.size(); count > 0)
        particle.sprite = settings_.sprites[static_cast<size_t>(VisualChance(0, static_cast<float>(count))) % count];
    particle.position = settings_.area * Vec2{VisualChance(-0.5f, 0.5f), VisualChance(-0.5f, 0.5f)};
    particle.velocity = Affine::Place({}, Pick(settings_.direction), {1, 1}).x_axis * Pick(settings_.speed);
    particle.size = Pick(settings_.size);
    particle.spin = Pick(settings_.spin);
    particle.life = Pick(settings_.life);
}

void Particles::OnFrame(float seconds) {
    const bool was_delayed = time_ < 0;
    time_ += seconds;
    if (time_ < 0) return;
    if (was_delayed) Burst();
    const bool emitting = settings_.rate > 0 && (settings_.seconds <= 0 || time_ <= settings_.seconds);
    // The fraction is carried over: a rate of 3 over half a second owes 1.5, so one is emitted and
    // 0.5 waits.
    if (emitting)
        for (owed_ += settings_.rate * seconds; owed_ >= 1; --owed_) Emit();

    // Asked before the dead are erased, so that the last one's disappearance is drawn too.
    if (!particles_.empty()) RequestRedraw();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings_.gravity * seconds) * std::exp(-settings_.drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    SetTicking(emitting || !particles_.empty());
}

void Particles::OnDraw(Painter& painter) {
    for (const Particle& particle : particles_) {
        const float spent = particle.life > 0 ? particle.age / particle.life : 1;
        const float half = particle.size * std::lerp(1.f, settings_.end_scale, spent) / 2;
        // Alpha is 0.05 / 0.1 = 0.5 at 5% of the life, and 0.25 / 0.5 = 0.5 again at 75%.
        const float alpha = std::min({1.f, spent / kFadeIn, (1 - spent) / kFadeOut});
        ImageDraw image;
        image.sprite = particle.sprite;
        image.additive = settings_.additive;
        painter.Draw({{-half, -half}, {half, half}}, GetColor() * kWhite.WithAlpha(alpha), std::move(image),
                     Affine::Place(particle.position, particle.spin * particle.age, {1, 1}));
    }
}
