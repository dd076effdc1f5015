#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

/// Cycles its node's image through the frames for as long as it is visible.
class SpriteLooper : public ComponentOf<SpriteLooper> {
public:
    std::vector<Sprite> sprites;
    float Gap = 0.1f;  // seconds a frame

    void OnEnable() override;

private:
    Sequence Cycle();
};

/// Plays its frames once on its node's image, which keeps the last one. The node must be visible and there must be
/// two frames at least, or nothing plays and the action never runs. A new play takes the place of one under way.
class SpritePlayer : public ComponentOf<SpritePlayer> {
public:
    std::vector<Sprite> sprites;
    float Gap = 0.02f;  // seconds a frame

    void Play(Action action = {});
    void PlayBackwards(Action action = {});

private:
    void Start(std::vector<Sprite> frames, Action action);
};

/// Hands the end of a room's disappearing animation to whoever waits for it.
namespace EventAnimation {

Action& PlayOver();

/// For an animator's events. Each runs PlayOver if the animator is playing backwards, and clears it in any case.
void BuffCall(Node animated);
void EventCall(Node animated);

}  // namespace EventAnimation
