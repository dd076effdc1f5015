#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/time/sequence.h"

// Short pictures that play over a screen. Positions are world positions. The main canvas must hold the kit's
// <EffectPanel/> for the one-shot effects, and its <LastingEffectPanel/> for the lasting ones.
namespace ViewManager {

inline constexpr float kEffectFrameSeconds = 0.05f;

/// Shows `obj`, fades it in and plays the sprites "path (1)" to "path (num)" on it, `time` seconds each. At the end it
/// starts over if `circulate`; else it runs `animation`, or hides `obj` when there is none. Start it with `obj.Run`.
Sequence newSpritePlayer(std::string path, int num, Node obj, Action animation = {}, bool circulate = false,
                         float time = kEffectFrameSeconds, bool backwards = false);

/// Plays once: "attack", "attack1" to "attack3", "heal", "buff", "debuff", "dust" or "upgrade".
void PlayEffect(std::string_view type, Vec2 worldpos, float scale = 1);
/// The same in a page's own <EffectPanel/>, so that the effect is scaled, clipped and covered with the page.
void PlayEffectIn(const Node& pool, std::string_view type, Vec2 worldpos, float scale = 1);

/// Loops "freeze", "burn" or "dizzy" in the holder named like `content` (a fighter's slot), until that is emptied.
void StayEffect(std::string_view type, Vec2 worldpos, const Node& content);
/// The holder of a slot's lasting effects, made on first use.
Node LastingEffectsOf(const Node& content);

}  // namespace ViewManager
