#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "toolkit/movers/TweenType.h"
#include "toolkit/movers/Tweener.h"
#include "toolkit/signals/Signal.h"
#include "toolkit/update/IUpdatable.h"

#include <glm/vec3.hpp>

namespace stopgo::toolkit {

// Scales an object's local scale between two scales at a constant speed, one step per frame, once or
// back and forth (a pulsing button), announcing each end it reaches. A disabled scaler stops ticking.
class ABScaler final : public Tweener, public IUpdatable {
public:
    SignalsFramework::Signal<> OnScaleADone;
    SignalsFramework::Signal<> OnScaleBDone;
    // Turns left while looping: each turn at an end lowers a positive count, and the scaler stops when
    // it reaches 0; a negative count (the default) loops without end.
    int LoopCount = -1;

    // ---- Set-up (what the scene authors)
    void SetScales(glm::vec3 scaleA, glm::vec3 scaleB);
    // The transform scaled; its own transform when none is set.
    void SetObjectToScale(platform::Transform* objectToScale) { _objToScale = objectToScale; }
    void SetTweenType(TweenType type) { _tweenType = type; }
    bool Looping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    // Seconds of pause after each turn.
    void SetDelayBetweenLoops(float seconds) { _delayBetweenLoops = seconds; }
    // Scale units per second.
    void SetScaleSpeed(float unitsPerSecond) { _scaleSpeed = unitsPerSecond; }
    // Arrival distance; also sets the squared one the tick compares with.
    void SetTolerance(float tolerance);

    // ---- Operations
    void DoScaleA();
    void DoScaleB();
    // Set the scale at once; nothing is announced.
    void SnapToA();
    void SnapToB();
    void Stop() override;

    void OnSystemUpdate(float deltaTime) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Transform* Scaled() const;
    void ScaleTo(bool towardA);
    void Turn(bool reachedA);

    glm::vec3 _scaleA{1.f};
    glm::vec3 _scaleB{1.f};
    TweenType _tweenType = TweenType::MoveTowards;
    platform::Ref<platform::Transform> _objToScale;
    bool _loop = false;
    float _delayBetweenLoops = 0.f;
    float _scaleSpeed = 2.f;
    float _tolerance = 0.1f;
    float _sqrTolerance = 0.1f;
    glm::vec3 _destScale{1.f};
    bool _aScale = false;
    bool _bScale = false;
    float _delayTimer = 0.f;
};

} // namespace stopgo::toolkit
