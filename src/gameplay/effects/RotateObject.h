#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// Turns an object by a fixed step of Euler degrees every frame (decoration: per frame, not per
// second, so it turns faster at a higher frame rate, as authored).
class RotateObject final : public platform::Component {
public:
    void SetTarget(platform::GameObject* target) { _rotateObj = target; }
    glm::vec3 mySpeed{0.f}; // degrees per frame about the local axes

protected:
    void Update() override;

private:
    platform::Ref<platform::GameObject> _rotateObj;
};

} // namespace stopgo::gameplay
