#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// A part that turns on and on about its own axes (spinning bars, windmill blades): each loop adds
// rotateAngle about the part's local axes over rotationDuration, linearly, from the rotation the loop
// began with, so 360 degrees about one axis is a seamless spin.
// Parameter text: rotationDuration;rotateAngle.x;rotateAngle.y;rotateAngle.z ("10;0;0;0").
class ObstacleType1 : public ObstacleGeneric {
public:
    void SetObstacleTransform(platform::Transform& part) { _obstacleTransform = &part; }
    platform::Transform* ObstacleTransform() const { return _obstacleTransform.Get(); }
    float RotationDuration() const { return _rotationDuration; }
    glm::vec3 RotateAngle() const { return _rotateAngle; }

    // Resumes the spin, or starts it the first time.
    void Play() override;
    // Pauses the spin where it is.
    void Stop() override;
    bool IsSpinning() const { return _tweener.IsPlaying(); }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Transform> _obstacleTransform;
    float _rotationDuration = 10.f;
    glm::vec3 _rotateAngle{0.f};
    platform::Tween _tweener;
};

} // namespace stopgo::gameplay
