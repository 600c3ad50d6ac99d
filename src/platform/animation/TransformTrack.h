#pragma once

#include "platform/animation/TrackKey.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace stopgo::platform {

class Transform;

enum class TrackProperty { LocalPosition, LocalEulerAngles, LocalScale };
enum class TrackInterpolation { Linear, Smooth, Step };

// Keyframed motion of one property of a transform found by path under the animator's object ("" is
// the animator's own transform, "Lid/Handle" a grandchild). Euler angles are interpolated as numbers,
// so 0 to 360 is a full turn.
class TransformTrack {
public:
    // Keys are sorted by time; a track without keys is logged and does nothing.
    TransformTrack(std::string path, TrackProperty property, std::vector<TrackKey> keys,
                   TrackInterpolation interpolation = TrackInterpolation::Linear);

    const std::string& Path() const { return _path; }
    TrackProperty Property() const { return _property; }
    bool IsEmpty() const { return _keys.empty(); }

    // The value at a normalized time (clamped to the first and last keys).
    glm::vec3 Evaluate(float normalizedTime) const;
    // Moves the property toward the value by weight (1: set it; 0.5: half-way from what it is now).
    void Apply(Transform& target, float normalizedTime, float weight) const;

private:
    std::string _path;
    TrackProperty _property;
    std::vector<TrackKey> _keys;
    TrackInterpolation _interpolation;
};

} // namespace stopgo::platform
