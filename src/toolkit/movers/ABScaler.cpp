/*
 * Steps a transform's local scale toward one of two scales on UpdateManager ticks. DoScaleA and
 * DoScaleB pick the target, mark the scaler running and hook the tick; OnSystemUpdate then waits
 * out the delay, applies one tween step, and on arrival either finishes or, when looping, turns to
 * the other end. _aScale and _bScale tell which end is being headed for and so which event fires.
 */
#include "toolkit/movers/ABScaler.h"

#include "toolkit/extensions/EngineExt.h"
#include "toolkit/movers/TweenExt.h"
#include "toolkit/update/UpdateManager.h"

#include <glm/geometric.hpp>

namespace stopgo::toolkit {

namespace {
float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}
} // namespace

void ABScaler::SetScales(glm::vec3 scaleA, glm::vec3 scaleB) {
    _scaleA = scaleA;
    _scaleB = scaleB;
}

void ABScaler::SetTolerance(float tolerance) {
    _tolerance = tolerance;
    // Kept squared so that the arrival tests can compare squared distances without a root: 0.1 is
    // stored as 0.01.
    _sqrTolerance = tolerance * tolerance;
}

void ABScaler::DoScaleA() {
    ScaleTo(true);
}

void ABScaler::DoScaleB() {
    ScaleTo(false);
}

void ABScaler::ScaleTo(bool towardA) {
    if (!Scaled()) {
        EngineExt::ComponentNotAssigned(*this);
        return;
    }
    // This is a copy, so SetScales during a run changes _destScale only at the next start or turn.
    _destScale = towardA ? _scaleA : _scaleB;
    _aScale = towardA;
    _bScale = !towardA;
    SetRunning(true);
    // Only an enabled scaler ticks: UpdateManager holds plain pointers, and OnDisable is what unhooks.
    if (IsActiveAndEnabled()) {
        UpdateManager::StartUpdate(this);
    }
}

void ABScaler::SnapToA() {
    if (platform::Transform* scaled = Scaled()) {
        scaled->SetLocalScale(_scaleA);
    }
}

void ABScaler::SnapToB() {
    if (platform::Transform* scaled = Scaled()) {
        scaled->SetLocalScale(_scaleB);
    }
}

// Ends the run where it is: the scale stays as last set and no arrival event fires.
void ABScaler::Stop() {
    _aScale = false;
    _bScale = false;
    SetRunning(false);
    UpdateManager::StopUpdate(this);
}

void ABScaler::OnSystemUpdate(float deltaTime) {
    // The timer keeps falling below zero; only a positive value holds back the step.
    _delayTimer -= deltaTime;
    if (_delayTimer > 0.f) {
        return;
    }
    platform::Transform* scaled = Scaled();
    if (!scaled) {
        Stop(); // the scaled object is gone
        return;
    }
    const glm::vec3 next =
        TweenExt::DoOperation(_tweenType, scaled->LocalScale(), _destScale, _scaleSpeed * deltaTime);
    scaled->SetLocalScale(next);

    if (!_loop) {
        if (SquaredDistance(next, _destScale) <= _sqrTolerance) {
            const bool reachedA = _aScale;
            const bool reachedB = _bScale;
            // The run is ended before the event fires, so a listener of OnScaleADone that calls
            // DoScaleB starts a new run that is not cancelled here.
            SetRunning(false);
            UpdateManager::StopUpdate(this);
            if (reachedA) {
                OnScaleADone.Fire();
            } else if (reachedB) {
                OnScaleBDone.Fire();
            }
        }
        return;
    }
    // Turn only at the end being headed for: leaving A is still within A's tolerance for a few frames.
    if (_aScale && SquaredDistance(next, _scaleA) <= _sqrTolerance) {
        Turn(true);
    } else if (_bScale && SquaredDistance(next, _scaleB) <= _sqrTolerance) {
        Turn(false);
    }
}

void ABScaler::Turn(bool reachedA) {
    _destScale = reachedA ? _scaleB : _scaleA;
    _aScale = !reachedA;
    _bScale = reachedA;
    // Counts arrivals, not round trips: a LoopCount of 2 stops at the second arrival. A value
    // below 1 is not counted down, so the loop goes on until something stops it.
    if (LoopCount >= 1 && --LoopCount == 0) {
        SetRunning(false);
        UpdateManager::StopUpdate(this);
    }
    _delayTimer = _delayBetweenLoops;
    if (reachedA) {
        OnScaleADone.Fire();
    } else {
        OnScaleBDone.Fire();
    }
}

void ABScaler::OnDisable() {
    // Only the tick is unhooked; the target and direction flags keep their values, unlike in Stop.
    UpdateManager::StopUpdate(this);
}

void ABScaler::OnDestroy() {
    UpdateManager::StopUpdate(this);
}

platform::Transform* ABScaler::Scaled() const {
    return _objToScale.IsSet() ? _objToScale.Get() : &GetTransform();
}

} // namespace stopgo::toolkit
