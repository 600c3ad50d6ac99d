#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

// A part that spins at a constant speed about its own Y axis.
// Parameter text: rotationSpeed (degrees per second);clockwise ("72;True").
class ObstacleType5 : public ObstacleGeneric {
public:
    void SetObstacleTransform(platform::Transform& part) { _obstacleTransform = &part; }
    platform::Transform* ObstacleTransform() const { return _obstacleTransform.Get(); }
    float RotationSpeed() const { return _rotationSpeed; }
    bool Clockwise() const { return _clockwise; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

private:
    platform::Ref<platform::Transform> _obstacleTransform;
    float _rotationSpeed = 72.f;
    bool _clockwise = true;
};

} // namespace stopgo::gameplay
