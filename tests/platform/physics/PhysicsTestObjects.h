/*
 * Builds objects with one collider each for the physics tests, and adds a body to them on request.
 * The returned references belong to the created GameObject and must not be used once it is
 * destroyed.
 */
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace stopgo::platform::testing_physics {

inline SphereCollider& MakeSphere(const std::string& name, glm::vec3 position, float radius, int layer = 0,
                                  bool trigger = false) {
    auto& o = GameObject::Create(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(position);
    auto& c = o.AddComponent<SphereCollider>();
    c.SetRadius(radius);
    c.SetIsTrigger(trigger);
    return c;
}

inline BoxCollider& MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0,
                            bool trigger = false) {
    auto& o = GameObject::Create(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(position);
    auto& c = o.AddComponent<BoxCollider>();
    c.SetSize(size);
    c.SetIsTrigger(trigger);
    return c;
}

// Puts the body on the collider's own object, so that the two move together. A collider without
// this call stays a fixed obstacle for the bodies around it.
inline Rigidbody& AddBody(Collider& collider, bool kinematic) {
    auto& body = collider.GetGameObject().AddComponent<Rigidbody>();
    body.SetIsKinematic(kinematic);
    return body;
}

} // namespace stopgo::platform::testing_physics
