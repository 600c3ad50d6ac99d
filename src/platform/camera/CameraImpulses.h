#pragma once

#include "platform/camera/CameraImpulseDefinition.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform {

// The shakes in progress (class-level, reset with StaticReset). Sources add them, brains that listen
// read their summed offset, and the rig ages them once per late tick.
class CameraImpulses {
public:
    // velocity: direction and strength of the shake. Random phases come from platform::Random.
    static void Add(glm::vec3 origin, glm::vec3 velocity, const CameraImpulseDefinition& definition);
    // The summed offset heard at a listener's position on the channels in channelMask.
    static glm::vec3 SignalAt(glm::vec3 listener, std::uint32_t channelMask);
    // Rig side: ages every shake by dt and drops the finished ones.
    static void Advance(float dt);
    static int ActiveCount();
    static void Clear();
};

} // namespace stopgo::platform
