#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "toolkit/movers/TweenType.h"
#include "toolkit/movers/Tweener.h"
#include "toolkit/signals/Signal.h"
#include "toolkit/update/IUpdatable.h"

#include <glm/vec3.hpp>

namespace stopgo::toolkit {

// Moves an object between the world positions of two end transforms at a constant speed, one step
// per frame, and announces each arrival. Its operations are bound to scene events (buttons). A move
// aims at the end's position when it starts; a disabled mover stops ticking (and stays where it is).
class ABMover final : public Tweener, public IUpdatable {
public:
    SignalsFramework::Signal<> OnAReached;
    SignalsFramework::Signal<> OnBReached;

    // ---- Set-up (what the scene authors)
    void SetPoints(platform::Transform* pointA, platform::Transform* pointB);
    // The transform moved; its own transform when none is set.
    void SetObjectToMove(platform::Transform* objectToMove) { _objToMove = objectToMove; }
    void SetTweenType(TweenType type) { _tweenType = type; }
    // Units per second.
    void SetMovementSpeed(float unitsPerSecond) { _movementSpeed = unitsPerSecond; }
    // Arrival distance; also sets the squared one the tick compares with.
    void SetTolerance(float tolerance);
    // Put the object on that end when the mover starts (A wins when both are set).
    void SetSnapOnStart(bool snapToA, bool snapToB);

    // ---- Operations
    void MoveToA();
    void MoveToB();
    // At once, firing OnAReached / OnBReached; the tick is not involved.
    void SnapToA();
    void SnapToB();
    void Stop() override;

    void OnSystemUpdate(float deltaTime) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Transform* Moved() const;
    void MoveTo(platform::Transform* end, bool towardA);

    platform::Ref<platform::Transform> _pointA;
    platform::Ref<platform::Transform> _pointB;
    TweenType _tweenType = TweenType::MoveTowards;
    platform::Ref<platform::Transform> _objToMove;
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
