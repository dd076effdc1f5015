#include "dungeon_view/screen/rooms/monster_idle.h"

#include <cmath>

#include "engine/base/visual_chance.h"

namespace ViewDungeon {
namespace {

constexpr float kBreathStretch = 1.05f;
constexpr float kBreathSeconds = 0.7f;
constexpr float kInhalingShare = 0.4f;  // of the pictures that start out of step

void BreatheTowards(const Node& picture, float stretch) {
    picture.TweenScaleY(stretch, kBreathSeconds).Ease(Ease::Linear).Yoyo();
}

}  // namespace

void PlayMonsterIdle(const Node& bone, bool random) {
    const Node picture = bone.Find("img").KillTweens().SetScale(1).SetColor(kWhite);
    if (!random) return BreatheTowards(picture, kBreathStretch);

    // It finishes the breath that it is caught in, at the pace of all the others.
    const float start = VisualChance(1, kBreathStretch);
    const bool inhaling = VisualChance(0, 1) < kInhalingShare;
    const float turn = inhaling ? kBreathStretch : 1;
    const float seconds = std::abs(turn - start) / (kBreathStretch - 1) * kBreathSeconds;
    picture.SetScale({1, start}).TweenScaleY(turn, seconds).Ease(Ease::Linear).OnComplete([picture, inhaling] {
        BreatheTowards(picture, inhaling ? 1 : kBreathStretch);
    });
}

}  // namespace ViewDungeon
