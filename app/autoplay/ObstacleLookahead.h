#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace stopgo::gameplay {
class PlayerController;
}

namespace stopgo::app {

// Looks along the road ahead of the character for obstacle colliders (those carrying an
// ObstacleRef), as they stand now: a chain of probe spheres a little larger than the character, one
// every kSampleSpacing units from its position on.
class ObstacleLookahead {
public:
    static constexpr float kSampleSpacing = 1.f;
    static constexpr float kProbeRadius = 0.8f;
    static constexpr float kProbeHeight = 1.f;

    // blocked[i]: whether the probe i x kSampleSpacing units ahead touches an obstacle; range/spacing
    // + 1 probes. Returns whether any does.
    bool Probe(const gameplay::PlayerController& player, float range, std::vector<char>& blocked);
    // Distance ahead to the nearest obstacle within range, or a negative value.
    float NearestObstacle(const gameplay::PlayerController& player, float range);

private:
    std::vector<platform::Collider*> _hits; // reused: a probe allocates nothing once grown
    std::vector<char> _scratch;
};

} // namespace stopgo::app
