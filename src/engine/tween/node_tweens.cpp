/*
 * Turns the tween calls of Node into TweenData and hands them to Tweens::Start, to be run by later
 * updates. A tween that changes something has one function that reads the start value when it
 * begins and one that writes each step. Those that touch the node hold their own copy of the
 * handle, since the one the method was called on may be gone by then. Punches and shakes first
 * work out a list of offsets, which StartSwings then plays through.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/visual_chance.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/text.h"

namespace {

// A property of a node that is a pair of numbers.
struct PairProperty {
    Tweened what;
    Vec2 (Node::*get)() const;
    Node (Node::*set)(Vec2) const;
};

// The three kinds of position share one flag, so stopping the Position tweens of a node stops them
// all.
constexpr PairProperty kAnchored{Tweened::Position, &Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr PairProperty kLocal{Tweened::Position, &Node::LocalPosition, &Node::SetLocalPosition};
constexpr PairProperty kWorld{Tweened::Position, &Node::WorldPosition, &Node::SetWorldPosition};
constexpr PairProperty kSizeDelta{Tweened::Size, &Node::SizeDelta, &Node::SetSizeDelta};
constexpr PairProperty kScale{Tweened::Scale, &Node::Scale, &Node::SetScale};

TweenValues ValuesOf(Vec2 pair) { return {pair.x, pair.y}; }

// Does not read the start value itself: `read` runs when the tween begins, so after a delay it
// picks up where the node is by then.
TweenData PairTween(const Node& node, PairProperty property, Vec2 to, float seconds) {
    TweenData tween;
    tween.target = node;
    tween.what = property.what;
    tween.seconds = seconds;
    tween.read = [node, property] { return ValuesOf((node.*property.get)()); };
    tween.write = [node, property](const TweenValues& values) { (node.*property.set)({values[0], values[1]}); };
    tween.end = ValuesOf(to);
    return tween;
}

// Leaves the other half of the pair to whatever else moves it.
Tween StartAxis(const Node& node, PairProperty property, float Vec2::*axis, float to, float seconds) {
    const auto write = [=](float value) {
        // Read afresh at each step, so TweenAnchorX and TweenAnchorY can run on one node together.
        Vec2 pair = (node.*property.get)();
        pair.*axis = value;
        (node.*property.set)(pair);
    };
    return Tweens::StartNumber(
        node, property.what, to, seconds, [=] { return (node.*property.get)().*axis; }, write);
}

// Swings through the offsets and ends where it began. Each swing takes a little longer than the one before.
Tween StartSwings(const Node& node, PairProperty property, std::vector<Vec2> offsets, float seconds) {
    // The added zeros are the place of rest at both ends, so n offsets make n + 1 swings.
    offsets.insert(offsets.begin(), Vec2());
    offsets.emplace_back();
    TweenData tween = PairTween(node, property, {}, seconds);
    // A relative end of zero becomes the start value itself, so only the detour moves the node.
    // The last step is shown without the detour and lands exactly at rest.
    tween.relative = true;
    tween.detour = [offsets = std::move(offsets)](float time) {
        const size_t swings = offsets.size() - 1;
        // Swing k takes k shares of the time. Three swings make 6 shares; at time 0.5, 3 are gone,
        // the first swing uses up 1, and the 2 left are the whole of the second, so the node is at
        // the second offset.
        float left = time * static_cast<float>(swings * (swings + 1)) / 2;
        size_t swing = 1;
        for (; swing < swings && left > static_cast<float>(swing); ++swing) left -= static_cast<float>(swing);
        const float way = Eased(Ease::OutQuad, left / static_cast<float>(swing));
        return ValuesOf(offsets[swing - 1] + (offsets[swing] - offsets[swing - 1]) * way);
    };
    return Tweens::Start(std::move(tween));
}

// How far each swing but the last goes, from 1 downwards.
std::vector<float> FadingReaches(int vibrato, float seconds) {
    // The last swing is the way home and gets no reach. With vibrato 10 over 0.5 s there are 5
    // swings, and the reaches are 1, 0.8, 0.6 and 0.4. A very short time still gives 2 swings and
    // one reach.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<float> reaches;
    for (int i = 0; i < swings - 1; ++i) reaches.push_back(1 - static_cast<float>(i) / static_cast<float>(swings));
    return reaches;
}

std::vector<Vec2> ShakeOffsets(Vec2 strength, float seconds, int vibrato, float randomness) {
    // With strength on one axis only, a slanted direction would lose part of it. Strength (10, 0)
    // with reaches 1 and 0.8 gives the offsets (10, 0) and (-8, 0).
    const bool along_one_axis = strength.x == 0 || strength.y == 0;
    float degrees = 45;
    std::vector<Vec2> offsets;
    for (const float reach : FadingReaches(vibrato, seconds)) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float side = offsets.size() % 2 == 0 ? 1 : -1;
        const Vec2 direction = along_one_axis ? Vec2{side, side} : Vec2{std::cos(radians), std::sin(radians)};
        offsets.push_back(direction * strength * reach);
        // Half a turn sends the next swing to the other side, and the random part tilts it. The
        // offsets are rolled once, so a looping shake repeats the same path.
        degrees += 180 + VisualChance(-randomness, randomness);
    }
    return offsets;
}

}  // namespace

Tween Node::TweenAnchor(Vec2 to, float seconds) const {
    return Tweens::Start(PairTween(*this, kAnchored, to, seconds));
}
Tween Node::TweenAnchorX(float to, float seconds) const { return StartAxis(*this, kAnchored, &Vec2::x, to, seconds); }
Tween Node::TweenAnchorY(float to, float seconds) const { return StartAxis(*this, kAnchored, &Vec2::y, to, seconds); }
Tween Node::TweenLocal(Vec2 to, float seconds) const { return Tweens::Start(PairTween(*this, kLocal, to, seconds)); }
Tween Node::TweenLocalX(float to, float seconds) const { return StartAxis(*this, kLocal, &Vec2::x, to, seconds); }
Tween Node::TweenLocalY(float to, float seconds) const { return StartAxis(*this, kLocal, &Vec2::y, to, seconds); }
Tween Node::TweenWorld(Vec2 to, float seconds) const { return Tweens::Start(PairTween(*this, kWorld, to, seconds)); }
Tween Node::TweenScale(Vec2 to, float seconds) const { return Tweens::Start(PairTween(*this, kScale, to, seconds)); }
Tween Node::TweenScaleY(float to, float seconds) const { return StartAxis(*this, kScale, &Vec2::y, to, seconds); }

Tween Node::TweenSizeDelta(Vec2 to, float seconds) const {
    return Tweens::Start(PairTween(*this, kSizeDelta, to, seconds));
}

// The number goes straight to its end without wrapping: from 350 to 10 it turns back through 180.
Tween Node::TweenRotation(float to, float seconds) const {
    return Tweens::StartNumber(
        *this, Tweened::Rotation, to, seconds, [*this] { return Rotation(); },
        [*this](float degrees) { SetRotation(degrees); });
}

// Writes the alpha too, so when a TweenAlpha runs beside it, the one made later has the last word
// in each update.
Tween Node::TweenColor(Color to, float seconds) const {
    TweenData tween;
    tween.target = *this;
    tween.what = Tweened::Color;
    tween.seconds = seconds;
    tween.read = [*this] {
        const Color color = GetColor();
        return TweenValues{color.r, color.g, color.b, color.a};
    };
    tween.write = [*this](const TweenValues& v) { SetColor({v[0], v[1], v[2], v[3]}); };
    tween.end = {to.r, to.g, to.b, to.a};
    return Tweens::Start(std::move(tween));
}

Tween Node::TweenAlpha(float to, float seconds) const {
    return Tweens::StartNumber(
        *this, Tweened::Color, to, seconds, [*this] { return GetColor().a; },
        [*this](float alpha) { SetAlpha(alpha); });
}

Tween Node::TweenOpacity(float to, float seconds) const {
    return Tweens::StartNumber(
        *this, Tweened::Opacity, to, seconds, [*this] { return Opacity(); },
        [*this](float opacity) { SetOpacity(opacity); });
}

Tween Node::TweenText(std::string_view text, float seconds) const {
    const Node label = Text::NodeOf(*this);
    // The text is replaced and hidden at once, even if the tween is delayed. Killing the tween
    // leaves the text at the share it has reached.
    label.Get<Text>().SetValue(text);
    label.Get<Text>().SetShownShare(0);
    // The whole text is laid out from the start, so words do not jump from line to line as they grow.
    const auto write = [label, whole = std::string(text)](float share) {
        // If the label has been given another text meanwhile, the tween runs on but leaves that
        // text alone.
        if (Text& typed = label.Get<Text>(); typed.Value() == whole) typed.SetShownShare(share);
    };
    return Tweens::StartNumber(
        *this, Tweened::Text, 1, seconds, [] { return 0.f; }, write);
}

Tween Node::TweenValue(float from, float to, float seconds, std::function<void(float)> apply) const {
    return Tweens::StartNumber(
        *this, Tweened::Other, to, seconds, [from] { return from; }, std::move(apply));
}

Tween Node::JumpAnchor(Vec2 to, float height, int jumps, float seconds) const {
    TweenData tween = PairTween(*this, kAnchored, to, seconds);
    tween.ease = Ease::Linear;
    tween.detour = [height, jumps](float time) {
        // The arc 4p(1 - p) is 0 at both ends of a jump and 1 in its middle. With 2 jumps, time
        // 0.25 gives p = 0.5 and so the full height, and time 0.5 is back on the straight path.
        const float in_jump = std::fmod(time * static_cast<float>(std::max(jumps, 1)), 1.f);
        return TweenValues{0, 4 * height * in_jump * (1 - in_jump)};
    };
    return Tweens::Start(std::move(tween));
}

Tween Node::PunchScale(Vec2 amount, float seconds, int vibrato, float elasticity) const {
    std::vector<Vec2> offsets;
    // Every second offset goes the other way, shortened by the elasticity. Amount 0.2 with reaches
    // 1, 0.8, 0.6 and 0.4 and elasticity 0.5 gives 0.2, -0.08, 0.12 and -0.04; with elasticity 0
    // the scale never crosses its place of rest.
    for (const float reach : FadingReaches(vibrato, seconds))
        offsets.push_back(amount * (offsets.size() % 2 == 0 ? reach : -reach * elasticity));
    return StartSwings(*this, kScale, std::move(offsets), seconds);
}

Tween Node::PunchScale(float amount, float seconds, int vibrato, float elasticity) const {
    return PunchScale(Vec2{amount, amount}, seconds, vibrato, elasticity);
}

Tween Node::ShakeAnchor(Vec2 strength, float seconds, int vibrato, float randomness) const {
    return StartSwings(*this, kAnchored, ShakeOffsets(strength, seconds, vibrato, randomness), seconds);
}

Tween Node::ShakeScale(float strength, float seconds, int vibrato, float randomness) const {
    return StartSwings(*this, kScale, ShakeOffsets({strength, strength}, seconds, vibrato, randomness), seconds);
}

// With nothing to read or write, this is a mere timer. It counts as Tweened::Other, so killing
// those tweens cancels the call, while Complete makes it early.
Tween Node::After(float seconds, std::function<void()> callback) const {
    TweenData tween;
    tween.target = *this;
    tween.seconds = seconds;
    tween.on_complete = std::move(callback);
    return Tweens::Start(std::move(tween));
}
