#include "toolkit/movers/ABMover.h"

#include "toolkit/extensions/EngineExt.h"
#include "toolkit/movers/TweenExt.h"
#include "toolkit/update/UpdateManager.h"

#include <glm/geometric.hpp>

namespace stopgo::toolkit {

void ABMover::SetPoints(platform::Transform* pointA, platform::Transform* pointB) {
    _pointA = pointA;
    _pointB = pointB;
}

void ABMover::SetTolerance(float tolerance) {
    _tolerance = tolerance;
    _sqrTolerance = tolerance * tolerance;
}

void ABMover::SetSnapOnStart(bool snapToA, bool snapToB) {
    _snapToA = snapToA;
    _snapToB = snapToB;
}

void ABMover::MoveToA() {
    MoveTo(_pointA.Get(), true);
}

void ABMover::MoveToB() {
    MoveTo(_pointB.Get(), false);
}

void ABMover::MoveTo(platform::Transform* end, bool towardA) {
    platform::Transform* moved = Moved();
    if (!end || !moved) {
        EngineExt::ComponentNotAssigned(*this);
        return;
    }
    _destination = end->Position();
    _aDest = towardA;
    _bDest = !towardA;
    SetRunning(true);
    // Only an enabled mover ticks: UpdateManager holds plain pointers, and OnDisable is what unhooks.
    if (IsActiveAndEnabled()) {
        UpdateManager::StartUpdate(this);
    }
}

void ABMover::SnapToA() {
    platform::Transform* moved = Moved();
    platform::Transform* end = _pointA.Get();
    if (!end || !moved) {
        EngineExt::ComponentNotAssigned(*this);
        return;
    }
    moved->SetPosition(end->Position());
    OnAReached.Fire();
}

void ABMover::SnapToB() {
    platform::Transform* moved = Moved();
    platform::Transform* end = _pointB.Get();
    if (!end || !moved) {
        EngineExt::ComponentNotAssigned(*this);
        return;
    }
    moved->SetPosition(end->Position());
    OnBReached.Fire();
}

void ABMover::Stop() {
    _aDest = false;
    _bDest = false;
    SetRunning(false);
    UpdateManager::StopUpdate(this);
}

void ABMover::OnSystemUpdate(float deltaTime) {
    platform::Transform* moved = Moved();
    if (!moved) {
        Stop(); // the moved object is gone
        return;
    }
    const glm::vec3 next =
        TweenExt::DoOperation(_tweenType, moved->Position(), _destination, _movementSpeed * deltaTime);
    moved->SetPosition(next);
    const glm::vec3 left = _destination - next;
    if (glm::dot(left, left) > _sqrTolerance) {
        return;
    }
    SetRunning(false);
    UpdateManager::StopUpdate(this);
    if (_aDest) {
        OnAReached.Fire();
    } else if (_bDest) {
        OnBReached.Fire();
    }
}

void ABMover::Start() {
    if (_snapToA) {
        SnapToA();
    } else if (_snapToB) {
        SnapToB();
    }
}

void ABMover::OnDisable() {
    UpdateManager::StopUpdate(this);
}

void ABMover::OnDestroy() {
    UpdateManager::StopUpdate(this);
}

platform::Transform* ABMover::Moved() const {
    return _objToMove.IsSet() ? _objToMove.Get() : &GetTransform();
}

} // namespace stopgo::toolkit
