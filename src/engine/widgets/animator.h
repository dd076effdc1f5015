#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/layout/actions.h"
#include "engine/scene/component.h"

/// Keyframes for one node. The keys of each list are spread evenly over the state's length.
struct AnimationTrack {
    std::string path;  // from the animator's node; empty for that node itself
    std::vector<Sprite> frames;
    std::vector<float> x, y;  // added to where the node stood
    std::vector<float> scale_x, scale_y, rotation, opacity;
};

struct AnimationState {
    struct Cue {
        float time = 0;  // seconds into the state
        Binding actions;
    };

    std::string name;
    float seconds = 1;
    bool loops = false;
    Ease ease = Ease::InOutSine;  // from each key to the next
    std::string trigger;          // the trigger that leads to this state
    std::string next;             // the state that follows one that does not loop
    std::vector<AnimationTrack> tracks;
    std::vector<Cue> cues;
};

/// Plays named states on its node and the nodes below. Whenever it wakes it begins with its first state, or with the
/// one that was asked for while it slept. SetEnabled(false) stops it where it is.
class Animator : public ComponentOf<Animator> {
public:
    void AddState(AnimationState state);

    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    bool IsPlaying(std::string_view state) const { return current_ && current_->name == state; }

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }

    void OnEnable() override;
    void OnDisable() override { current_ = nullptr; }
    void OnFrame(float seconds) override;
    bool IsAmbient() const override;

private:
    void Enter(std::shared_ptr<const AnimationState> state);
    void EnterWhere(std::string AnimationState::*field, std::string_view value);
    void Pose(float progress);
    void ResetPose();
    void Shift(const std::string& path, Vec2 offset);

    std::vector<std::shared_ptr<const AnimationState>> states_;
    std::shared_ptr<const AnimationState> current_;
    std::shared_ptr<const AnimationState> posed_;  // the state whose keys the nodes show
    float time_ = 0;
    size_t next_cue_ = 0;
    std::map<std::string, Vec2> offsets_;  // how far each track has moved its node
    std::map<std::string, float> floats_;
};
