#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

// The eases after Linear come in threes (in, out, in and out), one three for each of these curves.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Back };

constexpr float kBackOvershoot = 1.70158f;
// Each half of the in-and-out form is squeezed into half the time, so its overshoot is raised to stay about 10%.
constexpr float kBackOvershootBothWays = kBackOvershoot * 1.525f;

float EasedIn(Curve curve, float t, float overshoot = kBackOvershoot) {
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Quint: return t * t * t * t * t;
        case Curve::Expo: return std::exp2(10 * (t - 1));
        case Curve::Back: return t * t * ((overshoot + 1) * t - overshoot);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = static_cast<Curve>(index / 3);
    switch (index % 3) {
        case 0: return EasedIn(curve, time);
        case 1: return 1 - EasedIn(curve, 1 - time);
        default:
            return time < 0.5f ? EasedIn(curve, 2 * time, kBackOvershootBothWays) / 2
                               : 1 - EasedIn(curve, 2 - 2 * time, kBackOvershootBothWays) / 2;
    }
}
