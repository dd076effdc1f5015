/*
 * Makes a picture breathe by stretching its height between 1 and 1.05 and back without end. A
 * random start first finishes the breath that it is in, and joins the endless loop at the turning
 * point.
 */
#include "dungeon_view/screen/rooms/monster_idle.h"

#include <cmath>

#include "engine/base/visual_chance.h"

namespace {

constexpr float kRest = 1;
constexpr float kStretch = 1.05f;
constexpr float kHalfBreathSeconds = 0.7f;
constexpr float kBreathingInShare = 0.4f;

void BreatheTowards(const Node& picture, float stretch) {
    picture.TweenScaleY(stretch, kHalfBreathSeconds).Ease(Ease::Linear).Yoyo();
}

}  // namespace

void ViewDungeon::PlayMonsterIdle(const Node& bone, bool random) {
    // Earlier tweens are killed first, or two breaths would pull at the same height.
    const Node picture = bone.Find("img").KillTweens().SetColor(Color::Hex(0xFFFFFF)).SetScale(kRest);
    if (!random) return BreatheTowards(picture, kStretch);

    const float start = VisualChance(kRest, kStretch);
    const bool breathing_in = VisualChance(0, 1) < kBreathingInShare;
    const float turn = breathing_in ? kStretch : kRest;
    // The rest of the breath keeps the normal speed, so its time shrinks with the distance. From
    // 1.02 up to 1.05 it takes 0.03 / 0.05 * 0.7 = 0.42 seconds, and from 1.02 down to 1 it takes
    // 0.28.
    const float seconds = std::abs(turn - start) / (kStretch - kRest) * kHalfBreathSeconds;
    picture.SetScale(Vec2{1, start}).TweenScaleY(turn, seconds).Ease(Ease::Linear).OnComplete([picture, breathing_in] {
        // The first tween has ended at one extreme, so the loop heads for the other.
        BreatheTowards(picture, breathing_in ? kRest : kStretch);
    });
}
