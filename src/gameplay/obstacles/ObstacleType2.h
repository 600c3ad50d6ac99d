#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"

namespace stopgo::gameplay {

// Two jaws that open sideways and snap shut: after a start delay each jaw moves out to
// retractedDistance (pt1 towards +X, pt2 towards -X) over timeToRetract, bounces back shut over
// timeToSqueeze and rests shut for timeToWait, on and on. Parameter text, squeeze before wait:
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

    // Starts the delay anew; once it is over (at once for a delay of 0 or less) the jaws resume, or
    // start the first time.
    void Play() override;
    // Cancels a pending start and pauses the jaws where they are.
    void Stop() override;
    bool IsMoving() const { return _sequence1.IsPlaying() || _sequence2.IsPlaying(); }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

protected:
    void OnDestroy() override;

private:
    platform::Routine DelayRoutine();
    void StartJaws();
    platform::Sequence BuildJaw(platform::Transform& jaw, float openX) const;

    platform::Ref<platform::Transform> _pt1;
    platform::Ref<platform::Transform> _pt2;
    float _timeToRetract = 0.f;
    float _timeToWait = 0.f;
    float _timeToSqueeze = 0.f;
    float _retractedDistance = 0.f;
    float _delay = 0.f;
    platform::Sequence _sequence1;
    platform::Sequence _sequence2;
    platform::RoutineHandle _delayCor;
};

} // namespace stopgo::gameplay
