#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "toolkit/update/IUpdatable.h"

#include <glm/glm.hpp>

namespace stopgo::platform {
class Transform;
}

namespace stopgo::ui {

// Turns a transform about its own axes by a speed in degrees per second (scaled time), from the
// per-frame dispatch while enabled.
class Rotator final : public platform::Component, public toolkit::IUpdatable {
public:
    Rotator(platform::Transform& transform, glm::vec3 rotationSpeed);

    void OnSystemUpdate(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Transform> _transform;
    glm::vec3 _rotationSpeed;
};

} // namespace stopgo::ui
