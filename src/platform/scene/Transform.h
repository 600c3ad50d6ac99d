#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace stopgo::platform {

// Position, rotation and scale in a hierarchy. World space is Y up, left-handed (X right, Z forward);
// Euler angles are degrees applied Z, then X, then Y, and read back in [0, 360).
class Transform final : public Component {
public:
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) { _localPosition = p; }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q) { _localRotation = glm::normalize(q); }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s) { _localScale = s; }
    glm::vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) { _localRotation = QuatFromEuler(degrees); }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(glm::vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(glm::vec3 eulerDegrees); // about the local axes
    // Turns forward (+Z) toward the point; up hints the roll. A zero direction leaves the rotation.
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }

    Transform* Parent() const { return _parent; }
    // Re-parents (null: scene root). worldPositionStays keeps the world pose, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return _children; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    static glm::quat QuatFromEuler(glm::vec3 degrees);
    static glm::vec3 EulerFromQuat(glm::quat q);

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct SceneInternals;
    void DetachChild(Transform* child);

    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace stopgo::platform
