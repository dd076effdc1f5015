/*
 * Plays short sprite animations on pooled nodes and starts lasting effects for a slot. PlayEffect
 * hands the main canvas's pool to PlayEffectIn, which takes a free node, sizes it from
 * kEffectKinds and runs one of two frame players on it. Run this way, both players hide the node
 * at the end, and being hidden is what makes it free again. Lasting effects bypass that pool:
 * StayEffect clones a template into the slot's holder.
 */
#include "shell/effects/effects.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/widgets/animator.h"
#include "shell/canvases.h"

namespace ViewManager {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kLastingEffectScale = 10;

// How the frames' names end: "0", "1", ... or " (1)", " (2)", ...
enum class Numbering { Plain, Bracketed };

struct EffectKind {
    std::string_view type;
    std::string_view path;
    int count;
    float size_factor;
    Vec2 size;  // on the screen, at the caller's scale 1
    Numbering numbering = Numbering::Plain;
};

constexpr EffectKind kEffectKinds[] = {
    {"debuff", "Animation/playerdebuff/", 16, 10, {440, 440}},
    {"heal", "Animation/heal/", 6, 25, {360, 1200}},
    {"attack", "Animation/attack/", 4, 10, {400, 400}},
    {"buff", "Animation/playerbuff/", 13, 10, {440, 440}},
    {"attack1", "Animation/attack1/0", 10, 10, {480, 480}, Numbering::Bracketed},
    {"attack2", "Animation/attack2/0", 12, 10, {480, 480}, Numbering::Bracketed},
    {"attack3", "Animation/attack3/0", 8, 10, {480, 480}, Numbering::Bracketed},
    {"dust", "Animation/dust/", 7, 8, {480, 480}},
    {"upgrade", "Animation/upgrade/", 8, 5, {360, 360}},
};

Node LastingEffectPanel() { return MainCanvas().Find("EffectPanel (1)"); }

// `path` is only a view that is read again after each wait, so its text must outlive the sequence,
// as the literals in kEffectKinds do.
Sequence SpritePlayer(std::string_view path, int num, Node obj) {
    obj.Show();
    for (int frame = 0; frame < num; ++frame) {
        obj.SetSprite(fmt::format("{}{}", path, frame));
        co_await Seconds(kEffectFrameSeconds);
    }
    obj.Hide();
}

// A hidden member of the pool is free.
Node FreeEffect(const Node& pool) {
    for (const Node& effect : pool.Children())
        if (!effect.IsActive()) return effect;
    // When all are busy the pool grows by a copy of its first child, so it must start with at
    // least one.
    return pool.Child(0).Clone().Hide();
}

}  // namespace

Sequence newSpritePlayer(std::string path, int num, Node obj, Action animation, bool circulate, float time,
                         bool backwards) {
    obj.Show().TweenAlpha(1, kFadeInSeconds);
    // With no frames a pass would never wait, so `num > 0` keeps a circulating run from spinning
    // for ever. Such a run also ends once `obj` is gone.
    do {
        for (int i = 0; i < num; ++i) {
            // Sprites count from 1: with `num` 4, `i` runs from 0 to 3 and gives 1, 2, 3, 4, or 4,
            // 3, 2, 1 backwards.
            obj.SetSprite(fmt::format("{} ({})", path, backwards ? num - i : i + 1));
            co_await Seconds(time);
        }
    } while (circulate && obj && num > 0);
    if (animation)
        animation();
    else
        obj.Hide();
}

void PlayEffect(std::string_view type, Vec2 worldpos, float scale) {
    PlayEffectIn(MainCanvas().Find("EffectPanel"), type, worldpos, scale);
}

void PlayEffectIn(const Node& pool, std::string_view type, Vec2 worldpos, float scale) {
    const Node effect = FreeEffect(pool.Show()).SetWorldPosition(worldpos).SetScale(scale);
    const auto* kind = std::ranges::find(kEffectKinds, type, &EffectKind::type);
    // For an unknown type the node has been moved but not shown, so it stays free.
    if (kind == std::end(kEffectKinds)) return;

    // The factor cancels out on the screen: "heal" becomes 14.4 by 48 at the scale 25, which is
    // 360 by 1200 again.
    effect.SetScale(kind->size_factor * scale).SetSize(kind->size / kind->size_factor);
    if (kind->numbering == Numbering::Plain)
        effect.Run(SpritePlayer(kind->path, kind->count, effect));
    else
        effect.Run(newSpritePlayer(std::string(kind->path), kind->count, effect));
}

Node LastingEffectsOf(const Node& content) {
    const Node panel = LastingEffectPanel();
    // Holders are told apart by name alone, so two slots with the same name would share one.
    const Node holder = panel.TryFind(content.Name());
    return holder ? holder : panel.AddChild(content.Name());
}

void StayEffect(std::string_view type, Vec2 worldpos, const Node& content) {
    // The panel's first child is the template, so nothing else may take that place.
    const Node effect = LastingEffectPanel().Child(0).Clone(LastingEffectsOf(content));
    effect.SetWorldPosition(worldpos).SetScale(kLastingEffectScale).Show().TweenAlpha(1, kFadeInSeconds);
    effect.Get<Animator>().Play(type);
}

}  // namespace ViewManager
