#pragma once

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorTransition.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/animation/TransformTrack.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

class Transform;

// One state of a controller layer: a named motion of some length. What it looks like is procedural:
// a pose function and/or keyframed tracks, evaluated on the animator's transform every update.
// Setters return the state so that a controller reads as a list of chained calls.
class AnimatorState {
public:
    // root: the animator's transform; normalizedTime: 0..1 within the pass (looping states wrap);
    // weight: how much of this pose replaces what is there (1 during normal play, less in a crossfade;
    // blend from the current value, e.g. mix(current, pose, weight)).
    using PoseFunction = std::function<void(Transform& root, float normalizedTime, float weight)>;
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    // A length of 0 or less is logged and replaced by 1 s.
    AnimatorState(std::string name, float lengthSeconds);

    const std::string& Name() const { return _name; }
    int NameHash() const { return _nameHash; }
    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    float Speed() const { return _speed; }
    const std::optional<int>& SpeedParameterHash() const { return _speedParameter; }
    int TagHash() const { return _tagHash; }

    AnimatorState& SetLoop(bool loop);
    AnimatorState& SetSpeed(float speed);
    // A float parameter that multiplies the speed.
    AnimatorState& SetSpeedParameter(std::string_view parameter);
    AnimatorState& SetTag(std::string_view tag);
    AnimatorState& SetPose(PoseFunction pose);
    AnimatorState& AddTrack(TransformTrack track);
    // Events are kept in time order; a time outside 0..1 is clamped.
    AnimatorState& AddEvent(float normalizedTime, std::string name);
    // Each animator that plays this controller gets its own T, made from copies of args.
    template <class T, class... Args> AnimatorState& AddBehaviour(Args... args) {
        _behaviours.push_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
    // The returned transition stays valid while the controller lives.
    AnimatorTransition& AddTransition(std::string_view destination);

    const PoseFunction& Pose() const { return _pose; }
    const std::vector<TransformTrack>& Tracks() const { return _tracks; }
    const std::vector<AnimationEvent>& Events() const { return _events; }
    const std::vector<BehaviourFactory>& Behaviours() const { return _behaviours; }
    const std::deque<AnimatorTransition>& Transitions() const { return _transitions; }

private:
    std::string _name;
    int _nameHash = 0;
    float _length = 1.f;
    bool _loop = true;
    float _speed = 1.f;
    std::optional<int> _speedParameter;
    int _tagHash = 0;
    PoseFunction _pose;
    std::vector<TransformTrack> _tracks;
    std::vector<AnimationEvent> _events;
    std::vector<BehaviourFactory> _behaviours;
    std::deque<AnimatorTransition> _transitions;
};

} // namespace stopgo::platform
