#pragma once

#include "platform/camera/CameraImpulseDefinition.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// Starts camera shakes from its object's position (a death, a landing); brains that listen on the
// definition's channel add the shake to the camera.
class CameraImpulseSource final : public Component {
public:
    CameraImpulseDefinition& Definition() { return _definition; }
    const CameraImpulseDefinition& Definition() const { return _definition; }

    // With the definition's default velocity.
    void GenerateImpulse();
    void GenerateImpulse(glm::vec3 velocity);
    // The default velocity scaled by force.
    void GenerateImpulseWithForce(float force);
    void GenerateImpulseAt(glm::vec3 position, glm::vec3 velocity);

private:
    CameraImpulseDefinition _definition;
};

} // namespace stopgo::platform
