#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

// A part that spins at a constant speed about its own Y axis while playing; a resumed spin goes on
// from the angle it stopped at.
// Parameter text: rotationSpeed (degrees per second);clockwise ("72;True").
class ObstacleType5 : public ObstacleGeneric {
public:
    void SetObstacleTransform(platform::Transform& part) { _obstacleTransform = &part; }
    platform::Transform* ObstacleTransform() const { return _obstacleTransform.Get(); }
    float RotationSpeed() const { return _rotationSpeed; }
    bool Clockwise() const { return _clockwise; }

    void Play() override { _isPlaying = true; }
    void Stop() override { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

protected:
    void Update() override;

private:
    platform::Ref<platform::Transform> _obstacleTransform;
    float _rotationSpeed = 72.f;
    bool _clockwise = true;
    bool _isPlaying = false;
};

} // namespace stopgo::gameplay
