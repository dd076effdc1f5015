/*
 * Reads the <animator> and <particles> components from their attributes and child elements.
 * ReadAnimator adds one animation state for each <state> child, and ReadState builds it from its
 * attributes, its <track> children and its <event> children. ReadParticles has no children to
 * read: it fills a settings value first and then creates the component from it. Values missing
 * from the layout fall back to the defaults of the settings and state types or to those given
 * here.
 */
#include <algorithm>

#include "engine/layout/read_widgets.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/particles.h"

namespace Layouts {
namespace {

// Lower limit for a state's length, so that seconds="0" or a negative number gives 0.001 and the
// length stays above zero.
constexpr float kShortestState = 0.001f;

AnimationTrack ReadTrack(Attributes& attributes) {
    AnimationTrack track;
    track.path = attributes.Text("path");
    track.frames = attributes.Frames("frames");
    track.x = attributes.Numbers("x");
    track.y = attributes.Numbers("y");
    // Each axis falls back to `scale` separately. With scale="1, 2" and scale-y="1", x gets 1 and
    // 2 while y gets only 1.
    track.scale_x = attributes.Numbers(attributes.Has("scale-x") ? "scale-x" : "scale");
    track.scale_y = attributes.Numbers(attributes.Has("scale-y") ? "scale-y" : "scale");
    track.rotation = attributes.Numbers("rotation");
    track.opacity = attributes.Numbers("opacity");
    return track;
}

AnimationState ReadState(Attributes& attributes) {
    AnimationState state;
    state.name = attributes.Text("name");
    state.seconds = std::max(attributes.Number("seconds", state.seconds), kShortestState);
    state.loops = attributes.Flag("loop");
    state.ease = attributes.Choice<Ease>(
        "ease", {{"smooth", Ease::InOutSine}, {"linear", Ease::Linear}, {"in", Ease::InQuad}, {"out", Ease::OutQuad}},
        state.ease);
    // Without a `trigger` of its own, a state uses its name as the trigger.
    state.trigger = attributes.Text("trigger", state.name);
    state.next = attributes.Text("next");
    // The state's own attributes form the first track, so a simple animation needs no <track>. It
    // is added even when none of them are written, and <track> children follow it.
    state.tracks.push_back(ReadTrack(attributes));
    attributes.ForEachChild([&](Attributes& child) {
        if (child.Tag() == "track")
            state.tracks.push_back(ReadTrack(child));
        else if (child.Tag() == "event")
            state.cues.push_back({child.Number("at", state.seconds), child.Calls("do")});
        else
            child.Fail("a state holds only <track> and <event>");
    });
    return state;
}

// One number sets both ends: "2" gives 2 to 2, while "1, 3" gives 1 to 3. A missing attribute
// keeps the fallback range.
Particles::Range ReadRange(Attributes& attributes, std::string_view name, Particles::Range fallback) {
    const Vec2 ends = attributes.Pair(name, {fallback.low, fallback.high});
    return {ends.x, ends.y};
}

}  // namespace

void ReadAnimator(const Node& node, Attributes& attributes) {
    Animator& animator = node.Add<Animator>();
    animator.SetEnabled(attributes.Flag("enabled", true));
    attributes.ForEachChild([&](Attributes& child) {
        if (child.Tag() == "state")
            animator.AddState(ReadState(child));
        else
            child.Fail("an animator holds only <state>");
    });
}

void ReadParticles(const Node& node, Attributes& attributes) {
    Particles::Settings settings;
    settings.sprites = attributes.Frames("sprite");
    settings.delay = attributes.Number("delay");
    settings.burst = attributes.Whole("burst");
    settings.rate = attributes.Number("rate");
    settings.seconds = attributes.Number("seconds");
    settings.area = attributes.Pair("area");
    // The ranges pass the present settings as fallbacks, so the defaults of Particles::Settings
    // hold for those not written. Plain numbers such as `rate` become 0 instead.
    settings.life = ReadRange(attributes, "life", settings.life);
    settings.size = ReadRange(attributes, "size", settings.size);
    settings.speed = ReadRange(attributes, "speed", settings.speed);
    settings.direction = ReadRange(attributes, "direction", settings.direction);
    settings.spin = ReadRange(attributes, "spin", settings.spin);
    settings.gravity = attributes.Pair("gravity");
    settings.drag = attributes.Number("drag");
    settings.end_scale = attributes.Number("end-scale", settings.end_scale);
    settings.additive = attributes.Flag("additive");
    // The color is not part of the settings, so it is set on the component once that exists.
    node.Add<Particles>(std::move(settings)).SetColor(attributes.Tint("color", kWhite));
}

}  // namespace Layouts
