#pragma once

#include "toolkit/movers/TweenType.h"
#include "toolkit/movers/Tweener.h"
#include "toolkit/signals/Signal.h"
#include "toolkit/update/IUpdatable.h"

#include <glm/vec3.hpp>

#include <optional>

namespace stopgo::toolkit {

// What the toolkit's two-ended movers share: constant-speed steps toward end A or B once per frame,
// arrival within a tolerance, snaps and the per-frame registration. A derived mover says where its
// two ends are and how the moved value is read and written (a world position, an anchored position).
// A move aims at the end's position when it starts; a disabled mover stops ticking and stays put.
class PointToPointMover : public Tweener, public IUpdatable {
public:
    SignalsFramework::Signal<> OnAReached;
    SignalsFramework::Signal<> OnBReached;

    // ---- Set-up (what the scene authors)
    void SetTweenType(TweenType type) { _tweenType = type; }
    // Units per second.
    void SetMovementSpeed(float unitsPerSecond) { _movementSpeed = unitsPerSecond; }
    // Arrival distance; also sets the squared one the tick compares with.
    void SetTolerance(float tolerance);
    // Put the object on that end when the mover starts (A wins when both are set).
    void SetSnapOnStart(bool snapToA, bool snapToB);

    // ---- Operations (bound to scene events such as buttons)
    void MoveToA() { MoveTo(true); }
    void MoveToB() { MoveTo(false); }
    // At once, firing OnAReached / OnBReached; the tick is not involved.
    void SnapToA() { SnapTo(true); }
    void SnapToB() { SnapTo(false); }
    void Stop() override;

    void OnSystemUpdate(float deltaTime) override;

protected:
    PointToPointMover() = default;

    // The end's position, or nullopt when that end is not assigned.
    virtual std::optional<glm::vec3> EndPosition(bool endA) const = 0;
    // The moved value, or nullopt when there is nothing to move (unassigned or destroyed).
    virtual std::optional<glm::vec3> CurrentPosition() const = 0;
    virtual void ApplyPosition(glm::vec3 position) = 0;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MoveTo(bool towardA);
    void SnapTo(bool endA);

    TweenType _tweenType = TweenType::MoveTowards;
    float _movementSpeed = 2.f;
    float _tolerance = 0.1f;
    float _sqrTolerance = 0.01f;
    bool _snapToA = false;
    bool _snapToB = false;
    glm::vec3 _destination{0.f};
    bool _aDest = false;
    bool _bDest = false;
};

} // namespace stopgo::toolkit
