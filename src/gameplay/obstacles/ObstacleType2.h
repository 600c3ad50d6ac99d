#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

// Two jaws that open sideways and snap shut. Parameter text, squeeze before wait:
// timeToRetract;timeToSqueeze;timeToWait;retractedDistance;delay ("0;0;0;0;0").
class ObstacleType2 : public ObstacleGeneric {
public:
    void SetJaws(platform::Transform& pt1, platform::Transform& pt2) {
        _pt1 = &pt1;
        _pt2 = &pt2;
    }
    platform::Transform* Pt1() const { return _pt1.Get(); }
    platform::Transform* Pt2() const { return _pt2.Get(); }
    float TimeToRetract() const { return _timeToRetract; }
    float TimeToWait() const { return _timeToWait; }
    float TimeToSqueeze() const { return _timeToSqueeze; }
    float RetractedDistance() const { return _retractedDistance; }
    float Delay() const { return _delay; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

private:
    platform::Ref<platform::Transform> _pt1;
    platform::Ref<platform::Transform> _pt2;
    float _timeToRetract = 0.f;
    float _timeToWait = 0.f;
    float _timeToSqueeze = 0.f;
    float _retractedDistance = 0.f;
    float _delay = 0.f;
};

} // namespace stopgo::gameplay
