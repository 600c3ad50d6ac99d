/*
 * Keeps a collider registered with the physics world while it is enabled, and works out its world
 * shape on demand. WorldShape walks the parent chain and compares each local pose with the one the
 * cached shape was built from, so transforms need not announce their changes. Each rebuild raises
 * _shapeVersion, which shows that a shape copied earlier may be stale.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/World.h"
#include "platform/scene/GameObject.h"

namespace stopgo::platform {

Collider::~Collider() {
    // The scene disables components before destroying them; this covers process exit, which does not.
    if (_worldIndex != kNotRegistered && physics::World::IsAlive()) {
        physics::World::Instance().Remove(*this);
    }
}

void Collider::SetFriction(float friction) {
    if (!(friction >= 0.f)) {
        Log::Error("[Collider] " + Name() + ": friction must be 0 or more; kept " +
                   std::to_string(_friction));
        return;
    }
    _friction = friction;
}

// Starts at the collider's own object and climbs; a disabled or inactive body is passed over and
// the search goes on above it.
Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (auto* body = t->GetGameObject().GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

const physics::Shape& Collider::WorldShape() const {
    // Compare the chain with the one the cached shape was built from, recording it anew from the first
    // difference on; comparing is far cheaper than composing the poses and building the shape.
    bool same = _chainDepth >= 0;
    int depth = 0;
    for (const Transform* t = &GetGameObject().GetTransform(); t; t = t->Parent(), ++depth) {
        // Reached with a ninth transform in the chain: the array holds 8 links, so the shape is
        // built from the world pose and the cache stays invalid.
        if (depth == kMaxCachedDepth) {
            _chainDepth = -1;
            ++_shapeVersion;
            _shape = BuildShape(physics::WorldPose(GetTransform()));
            return _shape;
        }
        ChainLink& link = _chain[static_cast<std::size_t>(depth)];
        const glm::vec3 position = t->LocalPosition();
        const glm::quat rotation = t->LocalRotation();
        const glm::vec3 scale = t->LocalScale();
        if (same && (link.transform != t || link.position != position || link.rotation != rotation ||
                     link.scale != scale)) {
            same = false;
        }
        if (!same) {
            link = ChainLink{t, position, rotation, scale};
        }
    }
    // The depth check catches a chain that lost its upper parents, where the links that remain all
    // still match.
    if (same && depth == _chainDepth) {
        return _shape;
    }
    _chainDepth = depth;
    // Composed from the root, which is the last link, down to the collider. Each local position
    // must go through the parent's pose before that pose takes in the link's own rotation and
    // scale.
    physics::Pose pose{_chain[static_cast<std::size_t>(depth - 1)].position,
                       _chain[static_cast<std::size_t>(depth - 1)].rotation,
                       _chain[static_cast<std::size_t>(depth - 1)].scale};
    for (int i = depth - 2; i >= 0; --i) {
        const ChainLink& link = _chain[static_cast<std::size_t>(i)];
        pose.position = pose.TransformPoint(link.position);
        pose.rotation = pose.rotation * link.rotation;
        pose.scale = pose.scale * link.scale;
    }
    _shape = BuildShape(pose);
    ++_shapeVersion;
    return _shape;
}

void Collider::OnEnable() {
    physics::World::Instance().Add(*this);
}

void Collider::OnDisable() {
    physics::World::Instance().Remove(*this);
}

} // namespace stopgo::platform
