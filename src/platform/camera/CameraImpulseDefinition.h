#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform {

// The shape of one camera shake: a deterministic wobble along the impulse's velocity that rises over
// `attack`, holds for `duration`, then fades out over `decay` (seconds); after that it is exactly 0.
struct CameraImpulseDefinition {
    float amplitude = 1.f;  // world units of offset per unit of impulse velocity
    float frequency = 12.f; // wobbles per second
    float attack = 0.f;
    float duration = 0.2f;
    float decay = 0.7f;
    // Full strength within impactRadius of the source, fading to nothing over dissipationDistance.
    float impactRadius = 100.f;
    float dissipationDistance = 1000.f;
    std::uint32_t channel = 1; // heard by listeners whose channel mask has this bit
    glm::vec3 defaultVelocity{0.f, -1.f, 0.f};

    float TotalTime() const { return attack + duration + decay; }
};

} // namespace stopgo::platform
