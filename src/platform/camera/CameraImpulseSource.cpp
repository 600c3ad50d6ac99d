/*
 * Starts shakes with the definition's default velocity and the object's current position where the
 * caller gives none. Every variant ends in GenerateImpulseAt, which passes the definition on to
 * the shared list in CameraImpulses.
 */
#include "platform/camera/CameraImpulseSource.h"

#include "platform/camera/CameraImpulses.h"
#include "platform/scene/Transform.h"

namespace stopgo::platform {

void CameraImpulseSource::GenerateImpulse() {
    GenerateImpulse(_definition.defaultVelocity);
}

void CameraImpulseSource::GenerateImpulse(glm::vec3 velocity) {
    GenerateImpulseAt(GetTransform().Position(), velocity);
}

void CameraImpulseSource::GenerateImpulseWithForce(float force) {
    GenerateImpulse(_definition.defaultVelocity * force);
}

void CameraImpulseSource::GenerateImpulseAt(glm::vec3 position, glm::vec3 velocity) {
    CameraImpulses::Add(position, velocity, _definition);
}

} // namespace stopgo::platform
