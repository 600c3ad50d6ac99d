/*
 * Turns sorted keyframes into a value at a given time and blends it into one property of a
 * transform. The constructor's sort is what lets Evaluate use a binary search. Apply mixes the
 * result with the property's current value, so below full weight the outcome depends on what was
 * set before.
 */
#include "platform/animation/TransformTrack.h"

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace stopgo::platform {

TransformTrack::TransformTrack(std::string path, TrackProperty property, std::vector<TrackKey> keys,
                               TrackInterpolation interpolation)
    : _path(std::move(path)), _property(property), _keys(std::move(keys)), _interpolation(interpolation) {
    if (_keys.empty()) {
        Log::Error("[TransformTrack] track for '" + _path + "' has no keys; it does nothing");
    }
    // Stable, so keys with equal times keep their given order; such a pair makes a jump from the
    // first value to the second.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const TrackKey& l, const TrackKey& r) { return l.time < r.time; });
}

glm::vec3 TransformTrack::Evaluate(float t) const {
    if (_keys.empty()) {
        return glm::vec3(0.f);
    }
    if (t <= _keys.front().time) {
        return _keys.front().value;
    }
    if (t >= _keys.back().time) {
        return _keys.back().value;
    }
    // The early returns leave t strictly between the first and last times, so both next and next -
    // 1 are real keys. With keys at 0, 0.5 and 1, t = 0.6 picks 0.5 and 1, and f is 0.2.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                       [](float time, const TrackKey& key) { return time < key.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    const float span = b.time - a.time;
    float f = span > 0.f ? (t - a.time) / span : 1.f;
    switch (_interpolation) {
    case TrackInterpolation::Linear:
        break;
    case TrackInterpolation::Smooth:
        // Eases in and out: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay as they are.
        f = f * f * (3.f - 2.f * f);
        break;
    case TrackInterpolation::Step:
        f = 0.f;
        break;
    }
    return glm::mix(a.value, b.value, f);
}

void TransformTrack::Apply(Transform& target, float normalizedTime, float weight) const {
    if (_keys.empty() || weight <= 0.f) {
        return;
    }
    const glm::vec3 value = Evaluate(normalizedTime);
    const float w = std::min(weight, 1.f);
    switch (_property) {
    case TrackProperty::LocalPosition:
        target.SetLocalPosition(glm::mix(target.LocalPosition(), value, w));
        break;
    case TrackProperty::LocalScale:
        target.SetLocalScale(glm::mix(target.LocalScale(), value, w));
        break;
    case TrackProperty::LocalEulerAngles: {
        const glm::quat goal = Transform::QuatFromEuler(value);
        // Below full weight the blend is between rotations, not angle by angle as in Evaluate.
        target.SetLocalRotation(w >= 1.f ? goal : glm::slerp(target.LocalRotation(), goal, w));
        break;
    }
    }
}

} // namespace stopgo::platform
