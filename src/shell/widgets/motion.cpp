/*
 * Keeps controls moving with endless tweens, turns the wheel of cards by a given share, and marks
 * a covered control so that its motion needn't be redrawn.
 */
#include "shell/widgets/motion.h"

#include "engine/scene/stage.h"

namespace {

constexpr float kBounceSeconds = 0.5f;
constexpr float kDegreesPerCard = 36;
// A card shows while its angle lies strictly between these.
constexpr float kFirstAngleInSight = -72;
constexpr float kLastAngleInSight = 180;

}  // namespace

void Floating::OnStart() {
    node().SetAnchoredPosition(StartPos).TweenAnchor(EndPos, duration).Ease(Ease::Linear).Delay(delay).Yoyo();
}

void Bounce::OnStart() { node().TweenAnchor(Pos, kBounceSeconds).Yoyo(); }

void Rotate::OnStart() {
    // Kills an earlier rotation, so that two turns never add up.
    const Node turned = node().KillTweens(Tweened::Rotation);
    turned.TweenRotation(360, seconds_per_turn).Relative().Ease(Ease::Linear).Loops(kForever);
}

void RotatePad::OnPadMove(float share) const {
    const float turn = TotalAngle * share;
    node().SetRotation(turn);
    for (const Node& card : node().Find("skills").Children()) {
        // With a TotalAngle of 50, card 5 stands at 180 for a share of 0 and is hidden. A share of
        // 1 brings it to 130, in sight.
        const float angle = kDegreesPerCard * static_cast<float>(card.SiblingIndex()) - turn;
        card.SetRotation(-turn).SetActive(kFirstAngleInSight < angle && angle < kLastAngleInSight);
    }
}

void RestsWhenCovered::OnEnable() {
    Stage::SetCovered(node(), false);
    Run(Watch());
}

Sequence RestsWhenCovered::Watch() {
    constexpr double kSecondsBetweenLooks = 0.2;
    while (true) {
        co_await RealSeconds(kSecondsBetweenLooks);
        // Covered means that a hit at the middle finds something outside this node.
        Stage::SetCovered(node(), !Stage::HitAt(Stage::PixelRect(node()).Center()).IsInside(node()));
    }
}
