#pragma once

#include "platform/physics/Pose.h"
#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace stopgo::platform {

class Rigidbody;
namespace physics {
class World;
}

// Base of the collider components. A collider takes part in physics while it is active and enabled;
// its world shape comes from its Transform (position, rotation, lossy scale) and its layer is its
// object's layer. A trigger reports overlaps (OnTriggerEnter/Exit) instead of blocking bodies.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    // Sliding friction against other solid colliders (0 slides forever); the two sides are averaged.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    int Layer() const { return GetGameObject().Layer(); }

    // The rigid body that moves this collider: on its object or the nearest parent, active and enabled.
    Rigidbody* AttachedRigidbody() const;
    // The shape in world space as the transforms stand now. Kept between calls and rebuilt only when a
    // transform up the chain or the collider's own settings changed; transient: do not store.
    const physics::Shape& WorldShape() const;
    physics::Aabb WorldBounds() const { return WorldShape().bounds; }

    // Engine side: the shape for a given world pose of this collider's transform.
    virtual physics::Shape BuildShape(const physics::Pose& pose) const = 0;

    // A placement, not a motion: the next physics step tests this collider only where it then stands,
    // not along the way from where it stood at the step before (a character put back on the start).
    void MarkTeleported() { _stepIndex = kNoStep; }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a setting that shapes the collider changes.
    void MarkShapeDirty() { _chainDepth = -1; }

private:
    friend class physics::World;
    static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
    static constexpr std::uint64_t kNoStep = static_cast<std::uint64_t>(-1);
    // Deeper hierarchies are not cached: their shape is rebuilt on every read.
    static constexpr int kMaxCachedDepth = 8;

    // The local pose of one transform up the chain, as it was when the shape was built.
    struct ChainLink {
        const Transform* transform = nullptr;
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 scale{1.f};
    };

    bool _isTrigger = false;
    float _friction = 0.6f;
    std::size_t _worldIndex = kNotRegistered;
    // Kept by the world: the registered body this collider belongs to, refreshed when bodies come and go.
    Rigidbody* _body = nullptr;
    bool _bodyDirty = true;
    mutable std::array<ChainLink, kMaxCachedDepth> _chain{};
    mutable int _chainDepth = -1; // links in _chain; -1: no valid cache
    mutable physics::Shape _shape;
    mutable std::uint32_t _shapeVersion = 0; // counts rebuilds of _shape
    // Kept by the world: the shape at the last step this collider took part in, so the next step can
    // test the way between the two.
    physics::Shape _stepShape;
    std::uint64_t _stepIndex = kNoStep;
    std::uint32_t _stepShapeVersion = 0;
};

} // namespace stopgo::platform
