#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>

namespace stopgo::platform {

namespace physics {
class World;
}

// How AddForce and AddTorque apply: Force (mass-scaled, over the step), Acceleration (over the step),
// Impulse (mass-scaled, at once), VelocityChange (at once). All take effect at the next physics step.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about, in world space (bit values as the engine's).
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

// A simple rigid body. Dynamic bodies fall with gravity, integrate in the fixed step and rest on solid
// (non-trigger) colliders; kinematic ones are moved by their transform and push dynamic bodies.
// Its colliders are those on its object and on children without a body of their own. A body also
// makes its colliders report trigger overlaps (at least one side of a trigger pair needs a body).
// Rotation is simple: angular velocity turns the body, collisions do not spin it.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass); // must be above 0; a bad value is logged and ignored
    glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 velocity);
    // Radians per second about world axes.
    glm::vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(glm::vec3 velocity);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    // Switching to kinematic drops the velocities and any force not yet applied.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }

    // Ignored by kinematic bodies.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Unit inertia per unit of mass: a torque of 1 on a body of mass 1 adds 1 rad/s² about its axis.
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Places the body at once (kinematic bodies are moved this way or through their transform).
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::World;
    static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);

    void ApplyConstraints(glm::vec3& linear, glm::vec3& angular) const;

    float _mass = 1.f;
    glm::vec3 _velocity{0.f};
    glm::vec3 _angularVelocity{0.f};
    bool _useGravity = true;
    bool _isKinematic = false;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    // Accumulated until the next step: forces, accelerations and instant velocity changes.
    glm::vec3 _force{0.f};
    glm::vec3 _acceleration{0.f};
    glm::vec3 _velocityChange{0.f};
    glm::vec3 _torque{0.f};
    glm::vec3 _angularAcceleration{0.f};
    glm::vec3 _angularVelocityChange{0.f};

    std::size_t _worldIndex = kNotRegistered;
    // Step scratch kept by the world.
    std::size_t _firstProxy = kNotRegistered;
    glm::vec3 _stepPosition{0.f};
    glm::quat _stepRotation{1.f, 0.f, 0.f, 0.f};
    bool _stepShifted = false;
};

} // namespace stopgo::platform
