#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::platform {

// Offsets that swing around a start value and settle back on it (punches and shakes), as waypoints
// the motion passes through in equal time slices; the first and the last waypoint are zero.
class Vibration {
public:
    // Swings of a punch: toward `punch`, back past the start by `elasticity` (0 to 1) of the swing,
    // each swing weaker, max(2, vibrato x duration) swings in all.
    static void BuildPunch(glm::vec3 punch, float duration, int vibrato, float elasticity,
                           std::vector<glm::vec3>& out);

    // Random swings of up to `strength` per axis (an axis of strength 0 stays still): each heads back
    // the way the previous came, turned by up to `randomness` degrees (0 to 180). Draws from Random.
    static void BuildShake(glm::vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                           std::vector<glm::vec3>& out);

    // The offset at progress p (clamped to [0, 1]), easing in and out of each waypoint.
    static glm::vec3 Evaluate(const std::vector<glm::vec3>& waypoints, float p);
};

} // namespace stopgo::platform
