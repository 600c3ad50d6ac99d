/*
 * Fills in one state through setters that return the state itself, so calls chain; AddTransition
 * ends the chain by returning the new transition instead. The name, tag and speed parameter are
 * hashed here, and events are kept sorted as they are inserted.
 */
#include "platform/animation/AnimatorState.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

// The hash is taken from _name because the argument has been moved from by then; this needs _name
// to be declared before _nameHash.
AnimatorState::AnimatorState(std::string name, float lengthSeconds)
    : _name(std::move(name)), _nameHash(AnimatorHash(_name)), _tagHash(AnimatorHash("")) {
    // NaN fails the first test and infinity the second; _length then keeps its initial 1 s.
    if (lengthSeconds > 0.f && std::isfinite(lengthSeconds)) {
        _length = lengthSeconds;
    } else {
        Log::Error("[AnimatorState] state '" + _name + "' needs a length above 0; using 1 s");
    }
}

AnimatorState& AnimatorState::SetLoop(bool loop) {
    _loop = loop;
    return *this;
}

AnimatorState& AnimatorState::SetSpeed(float speed) {
    _speed = speed;
    return *this;
}

AnimatorState& AnimatorState::SetSpeedParameter(std::string_view parameter) {
    _speedParameter = AnimatorHash(parameter);
    return *this;
}

AnimatorState& AnimatorState::SetTag(std::string_view tag) {
    _tagHash = AnimatorHash(tag);
    return *this;
}

AnimatorState& AnimatorState::SetPose(PoseFunction pose) {
    _pose = std::move(pose);
    return *this;
}

AnimatorState& AnimatorState::AddTrack(TransformTrack track) {
    _tracks.push_back(std::move(track));
    return *this;
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string name) {
    const AnimationEvent event{std::clamp(normalizedTime, 0.f, 1.f), std::move(name)};
    // Events with equal times keep the order they were added in: a second 0.5 among 0.2, 0.5, 0.8
    // goes to index 2.
    const auto at = std::upper_bound(_events.begin(), _events.end(), event.normalizedTime,
                                     [](float t, const AnimationEvent& e) { return t < e.normalizedTime; });
    _events.insert(at, event);
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string_view destination) {
    AnimatorTransition t;
    t.destination = std::string(destination);
    t.destinationHash = AnimatorHash(destination);
    return _transitions.emplace_back(std::move(t));
}

} // namespace stopgo::platform
