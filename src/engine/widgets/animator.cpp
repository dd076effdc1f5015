/*
 * Plays animation states: Enter makes one current, and OnFrame moves its time on, poses the
 * tracks, runs the cues that are due, and at the end loops, stops ticking or enters the next
 * state. Pose writes scale, rotation and opacity as absolute values but positions as offsets, and
 * remembers which state it posed so that a later one can undo it first.
 */
#include "engine/widgets/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace {

float Sample(const std::vector<float>& keys, float progress, Ease ease, float without_keys) {
    if (keys.empty()) return without_keys;
    // Keys are spread evenly, and each step from one to the next is eased by itself. With 3 keys,
    // progress 0.75 is place 1.5, between the second and the third; at progress 1 the fraction is
    // 0 and the last key counts alone.
    const float place = progress * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], Eased(ease, std::fmod(place, 1.f)));
}

}  // namespace

void Animator::AddState(AnimationState state) {
    // OnFrame walks the cues with a single index, so they must be in order of time. Cues with
    // equal times keep the order they were given in.
    std::ranges::stable_sort(state.cues, {}, &AnimationState::Cue::time);
    states_.push_back(std::make_shared<const AnimationState>(std::move(state)));
}

void Animator::Play(std::string_view state) { EnterWhere(&AnimationState::name, state); }

void Animator::SetTrigger(std::string_view trigger) { EnterWhere(&AnimationState::trigger, trigger); }

float Animator::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

void Animator::EnterWhere(std::string AnimationState::*field, std::string_view value) {
    const auto found = std::ranges::find_if(states_, [&](const auto& state) { return (*state).*field == value; });
    if (found != states_.end())
        Enter(*found);
    else if (node())
        Log::Error("the animator of {} has no state for \"{}\"", node().Path(), value);
}

void Animator::Enter(std::shared_ptr<const AnimationState> state) {
    current_ = std::move(state);
    time_ = 0;
    next_cue_ = 0;
    SetTicking(true);
    // A state entered while asleep is posed when OnEnable enters it again from its start.
    if (IsAwake()) Pose(0);
}

void Animator::OnEnable() {
    if (!states_.empty()) Enter(current_ ? current_ : states_.front());
}

void Animator::OnFrame(float seconds) {
    if (!current_) return SetTicking(false);
    const std::shared_ptr<const AnimationState> state = current_;
    const float time = time_ += seconds;
    Pose(std::min(time / state->seconds, 1.f));
    while (next_cue_ < state->cues.size() && state->cues[next_cue_].time <= time) {
        state->cues[next_cue_++].actions.Run(node());
        // The time is compared too, because playing the same state again leaves current_ equal but
        // sets time_ to 0.
        if (current_ != state || time_ != time) return;  // the cue has stopped it or played something
    }
    if (time < state->seconds) return;

    if (state->loops) {
        // The surplus carries over: 0.52 s in a loop of 0.5 s goes on from 0.02. A following state
        // starts from 0 instead.
        time_ = std::fmod(time, state->seconds);
        next_cue_ = 0;
    } else if (state->next.empty()) {
        SetTicking(false);
    } else {
        Play(state->next);
    }
}

bool Animator::IsAmbient() const { return current_ && current_->loops; }

void Animator::Pose(float progress) {
    if (posed_ != current_) ResetPose();
    posed_ = current_;
    for (const AnimationTrack& track : current_->tracks) {
        const Node target = node().Find(track.path);
        const auto sample = [&](const std::vector<float>& keys, float otherwise) {
            return Sample(keys, progress, current_->ease, otherwise);
        };
        // With 4 frames, progress 0.6 gives 2.4 and so frame 2; progress 1 would give 4 and is
        // held at 3.
        if (const size_t count = track.frames.size(); count > 0)
            target.SetSprite(
                track.frames[std::min(static_cast<size_t>(progress * static_cast<float>(count)), count - 1)]);
        if (!track.x.empty() || !track.y.empty()) Shift(track.path, {sample(track.x, 0), sample(track.y, 0)});
        target.SetScale({sample(track.scale_x, target.Scale().x), sample(track.scale_y, target.Scale().y)});
        target.SetRotation(sample(track.rotation, target.Rotation()));
        target.SetOpacity(sample(track.opacity, target.Opacity()));
    }
}

// Undoes the last state, so that one cut short leaves nothing askew.
void Animator::ResetPose() {
    if (!posed_) return;
    for (const AnimationTrack& track : posed_->tracks) {
        const Node target = node().Find(track.path);
        Shift(track.path, {});
        // Only an axis that the state had keys for goes back to 1; the other keeps its present
        // scale.
        target.SetScale({track.scale_x.empty() ? target.Scale().x : 1, track.scale_y.empty() ? target.Scale().y : 1});
        if (!track.rotation.empty()) target.SetRotation(0);
        if (!track.opacity.empty()) target.SetOpacity(1);
    }
}

void Animator::Shift(const std::string& path, Vec2 offset) {
    const Node target = node().Find(path);
    // Only the change since the last offset is added, so other moves of the node are kept: going
    // from offset 5 to 8 adds 3.
    target.SetAnchoredPosition(target.AnchoredPosition() + (offset - std::exchange(offsets_[path], offset)));
}
