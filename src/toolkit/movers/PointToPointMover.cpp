/*
 * Moves a value between two ends in per-frame steps. MoveTo records the destination and direction
 * and registers for updates. OnSystemUpdate then reads the current value, steps it through
 * TweenExt and writes it back until it is close enough, when it unregisters and fires that end's
 * signal. SnapTo bypasses the tick by writing the end's value directly.
 */
#include "toolkit/movers/PointToPointMover.h"

#include "toolkit/extensions/EngineExt.h"
#include "toolkit/movers/TweenExt.h"
#include "toolkit/update/UpdateManager.h"

#include <glm/geometric.hpp>

namespace stopgo::toolkit {

void PointToPointMover::SetTolerance(float tolerance) {
    _tolerance = tolerance;
    _sqrTolerance = tolerance * tolerance;
}

void PointToPointMover::SetSnapOnStart(bool snapToA, bool snapToB) {
    _snapToA = snapToA;
    _snapToB = snapToB;
}

void PointToPointMover::MoveTo(bool towardA) {
    const std::optional<glm::vec3> end = EndPosition(towardA);
    // Checked before any state changes, so a rejected call leaves a move in progress as it was.
    if (!end || !CurrentPosition()) {
        EngineExt::ComponentNotAssigned(*this);
        return;
    }
    _destination = *end;
    _aDest = towardA;
    _bDest = !towardA;
    SetRunning(true);
    // Only an enabled mover ticks: UpdateManager holds plain pointers, and OnDisable is what unhooks.
    if (IsActiveAndEnabled()) {
        UpdateManager::StartUpdate(this);
    }
}

void PointToPointMover::SnapTo(bool endA) {
    const std::optional<glm::vec3> end = EndPosition(endA);
    if (!end || !CurrentPosition()) {
        EngineExt::ComponentNotAssigned(*this);
        return;
    }
    ApplyPosition(*end);
    (endA ? OnAReached : OnBReached).Fire();
}

void PointToPointMover::Stop() {
    _aDest = false;
    _bDest = false;
    SetRunning(false);
    UpdateManager::StopUpdate(this);
}

void PointToPointMover::OnSystemUpdate(float deltaTime) {
    const std::optional<glm::vec3> current = CurrentPosition();
    if (!current) {
        Stop(); // the moved object is gone
        return;
    }
    const glm::vec3 next =
        TweenExt::DoOperation(_tweenType, *current, _destination, _movementSpeed * deltaTime);
    ApplyPosition(next);
    // Compared squared to avoid a root: with a tolerance of 0.1, a remaining 0.05 gives 0.0025
    // against 0.01 and counts as arrival. The value is not then placed exactly on the end.
    const glm::vec3 left = _destination - next;
    if (glm::dot(left, left) > _sqrTolerance) {
        return;
    }
    // Finish the bookkeeping before firing, so a handler that starts the opposite move is not
    // cancelled by this tick.
    SetRunning(false);
    UpdateManager::StopUpdate(this);
    if (_aDest) {
        OnAReached.Fire();
    } else if (_bDest) {
        OnBReached.Fire();
    }
}

void PointToPointMover::Start() {
    if (_snapToA) {
        SnapToA();
    } else if (_snapToB) {
        SnapToB();
    }
}

void PointToPointMover::OnDisable() {
    UpdateManager::StopUpdate(this);
}

void PointToPointMover::OnDestroy() {
    UpdateManager::StopUpdate(this);
}

} // namespace stopgo::toolkit
