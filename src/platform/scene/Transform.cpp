/*
 * Stores each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain; nothing is cached. World setters go the other way and turn a world value
 * into a local one through the parent. Parent and child links are raw pointers that SetParent
 * keeps in step, and it passes scene moves and changes of active state on to SceneManager.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

namespace {
// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0.f) {
        r += 360.f;
    }
    // fmod of a value a hair below 0 can round up to exactly 360.
    return r >= 360.f ? 0.f : r;
}
} // namespace

// The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
// EulerFromQuat relies on this order.
glm::quat Transform::QuatFromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::EulerFromQuat(glm::quat q) {
    // R = Ry * Rx * Rz: forward gives pitch and yaw, the y parts of right and up give roll.
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    const glm::vec3 r = q * glm::vec3(1, 0, 0);
    const glm::vec3 u = q * glm::vec3(0, 1, 0);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-f.y, -1.f, 1.f);
    const float x = std::asin(sinX);
    float y;
    float z;
    // The limit is a pitch of about 89.74 degrees; beyond it the inputs of both atan2 calls are
    // too small to give stable angles.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        z = 0.f;
        // Only the difference of yaw and roll survives looking straight down: pitch 90, yaw 30,
        // roll 10 reads back as 90, 20, 0.
        y = std::atan2(-r.z, r.x);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Scale acts first, then rotation, then translation, and the parent's matrix last.
glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(glm::vec3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(glm::quat world) {
    // Takes the parent's rotation out, so that Rotation() gives back the requested world value.
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * world : world);
}

// Multiplies axis by axis and ignores rotation, so it is approximate when a rotated child sits
// under a non-uniform scale.
glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    _localRotation = glm::normalize(_localRotation * QuatFromEuler(eulerDegrees));
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 dir = worldPoint - Position();
    // Compares squared lengths: a point nearer than a millionth of a unit gives no usable
    // direction to normalise.
    if (glm::dot(dir, dir) < 1e-12f) {
        return;
    }
    const glm::vec3 forward = glm::normalize(dir);
    glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < 1e-12f) {
        // Looking straight along the up hint: any perpendicular right will do.
        right = glm::cross(glm::vec3(0, 0, 1), forward);
        // Reached when forward lies along Z as well, as with a worldUp of Z.
        if (glm::dot(right, right) < 1e-12f) {
            right = glm::vec3(1, 0, 0);
        }
    }
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.f));
}

// Removes only the parent's link; the caller has to reset the child's own _parent.
void Transform::DetachChild(Transform* child) { std::erase(_children, child); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a cycle, which would make the walks up the parent chain endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    auto& object = GetGameObject();
    // Active state and world pose depend on the old parent, so they are read before the links
    // change.
    const bool wasActive = object.ActiveInHierarchy();
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (_parent) {
        _parent->DetachChild(this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
        SceneManager::MoveSubtreeToScene(object, _parent->GetGameObject().GetScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: world 2 under a parent of 4 gives local 0.5. A zero
        // axis keeps the world value to avoid dividing by zero.
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.f);
        _localScale = glm::vec3(parentScale.x != 0.f ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0.f ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0.f ? worldScale.z / parentScale.z : worldScale.z);
    }
    const bool isActive = object.ActiveInHierarchy();
    // Sent last, so whatever it triggers sees the final links and pose.
    if (wasActive != isActive) {
        SceneManager::OnHierarchyActiveChanged(object, isActive);
    }
}

// Follows the first child that matches each name and does not backtrack: for "a/b", a second child
// named a is not searched when the first has no b.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* child : _children) {
        if (child->GetGameObject().Name() == head) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

std::size_t Transform::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Larger
    // values mean the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    if (_parent) {
        SetSiblingIndex(_parent->_children.size());
    }
}

} // namespace stopgo::platform
