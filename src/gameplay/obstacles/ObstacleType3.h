#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// A part that turns step by step with pauses (pendulums, barrier arms): a wait, a turn to the local
// Euler angles rotateAngle, a wait, a turn to 2 x rotateAngle, then again from the pose it started in.
// Parameter text: rotationDuration;rotateAngle.x;rotateAngle.y;rotateAngle.z;waitTime ("1;0;0;0;1").
class ObstacleType3 : public ObstacleGeneric {
public:
    void SetObstacleTransform(platform::Transform& part) { _obstacleTransform = &part; }
    platform::Transform* ObstacleTransform() const { return _obstacleTransform.Get(); }
    float RotationDuration() const { return _rotationDuration; }
    float WaitTime() const { return _waitTime; }
    glm::vec3 RotateAngle() const { return _rotateAngle; }

    // Resumes the turns, or starts them the first time.
    void Play() override;
    // Pauses the turns where they are.
    void Stop() override;
    bool IsTurning() const { return _sequence.IsPlaying(); }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Transform> _obstacleTransform;
    float _rotationDuration = 1.f;
    float _waitTime = 1.f;
    glm::vec3 _rotateAngle{0.f};
    platform::Sequence _sequence;
};

} // namespace stopgo::gameplay
