#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// A part that turns on and on about its own axes (spinning bars, windmill blades).
// Parameter text: rotationDuration;rotateAngle.x;rotateAngle.y;rotateAngle.z ("10;0;0;0").
class ObstacleType1 : public ObstacleGeneric {
public:
    void SetObstacleTransform(platform::Transform& part) { _obstacleTransform = &part; }
    platform::Transform* ObstacleTransform() const { return _obstacleTransform.Get(); }
    float RotationDuration() const { return _rotationDuration; }
    glm::vec3 RotateAngle() const { return _rotateAngle; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

private:
    platform::Ref<platform::Transform> _obstacleTransform;
    float _rotationDuration = 10.f;
    glm::vec3 _rotateAngle{0.f};
};

} // namespace stopgo::gameplay
