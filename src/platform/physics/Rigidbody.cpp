/*
 * Keeps a body's motion settings and gathers the pushes given to it, without integrating them
 * here. AddForce and AddTorque sort input by mode into accumulators, and a kinematic body ignores
 * them along with velocity changes. Enabling registers the body with the World and disabling
 * removes it, while position and rotation live in the transform alone.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Log.h"
#include "platform/physics/World.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace stopgo::platform {

// Only a body still registered is removed, and IsAlive is asked before Instance() because at
// process exit the World may already be gone.
Rigidbody::~Rigidbody() {
    // The scene disables components before destroying them; this covers process exit, which does not.
    if (_worldIndex != kNotRegistered && physics::World::IsAlive()) {
        physics::World::Instance().Remove(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Mass is a divisor in the Impulse modes, so zero must never be stored; the negated test
    // rejects NaN as well.
    if (!(mass > 0.f) || !std::isfinite(mass)) {
        Log::Error("[Rigidbody] " + Name() + ": mass must be above 0; kept " + std::to_string(_mass));
        return;
    }
    _mass = mass;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (!_isKinematic) {
        _velocity = velocity;
    }
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    if (!_isKinematic) {
        _angularVelocity = velocity;
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == _isKinematic) {
        return;
    }
    _isKinematic = kinematic;
    // Pending pushes are dropped with the velocities, so a body made dynamic again starts at rest
    // instead of acting on old input.
    if (kinematic) {
        _velocity = _angularVelocity = glm::vec3(0.f);
        _force = _acceleration = _velocityChange = glm::vec3(0.f);
        _torque = _angularAcceleration = _angularVelocityChange = glm::vec3(0.f);
    }
}

void Rigidbody::SetDrag(float drag) {
    // Written as a negation so that NaN is refused too.
    if (!(drag >= 0.f)) {
        Log::Error("[Rigidbody] " + Name() + ": drag must be 0 or more; kept " + std::to_string(_drag));
        return;
    }
    _drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0.f)) {
        Log::Error("[Rigidbody] " + Name() + ": angular drag must be 0 or more; kept " +
                   std::to_string(_angularDrag));
        return;
    }
    _angularDrag = drag;
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        _force += force;
        break;
    case ForceMode::Acceleration:
        _acceleration += force;
        break;
    case ForceMode::Impulse:
        // An impulse is divided by the mass at the time of the call: 10 on a mass of 2 adds 5 to
        // the velocity change. Force is stored undivided.
        _velocityChange += force / _mass;
        break;
    case ForceMode::VelocityChange:
        _velocityChange += force;
        break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        _torque += torque;
        break;
    case ForceMode::Acceleration:
        _angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        // Divided by the plain mass, so the body's shape plays no part here.
        _angularVelocityChange += torque / _mass;
        break;
    case ForceMode::VelocityChange:
        _angularVelocityChange += torque;
        break;
    }
}

glm::vec3 Rigidbody::Position() const {
    return GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::MovePosition(glm::vec3 position) {
    // Written to the transform at once, for kinematic and dynamic bodies alike, rather than queued
    // for the next step.
    GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    GetTransform().SetRotation(rotation);
}

void Rigidbody::ApplyConstraints(glm::vec3& linear, glm::vec3& angular) const {
    static constexpr RigidbodyConstraints kPosition[3] = {RigidbodyConstraints::FreezePositionX,
                                                          RigidbodyConstraints::FreezePositionY,
                                                          RigidbodyConstraints::FreezePositionZ};
    static constexpr RigidbodyConstraints kRotation[3] = {RigidbodyConstraints::FreezeRotationX,
                                                          RigidbodyConstraints::FreezeRotationY,
                                                          RigidbodyConstraints::FreezeRotationZ};
    // The index ties both tables to the vector components, so they must stay in X, Y, Z order.
    // With FreezePositionY set, a linear value of (1, -3, 2) becomes (1, 0, 2).
    for (int i = 0; i < 3; ++i) {
        if (HasConstraint(_constraints, kPosition[i])) {
            linear[i] = 0.f;
        }
        if (HasConstraint(_constraints, kRotation[i])) {
            angular[i] = 0.f;
        }
    }
}

void Rigidbody::OnEnable() {
    physics::World::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    physics::World::Instance().Remove(*this);
}

} // namespace stopgo::platform
