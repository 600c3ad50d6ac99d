#pragma once

#include "gameplay/pickups/PickupObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

// A coin on the road, worth 5 whatever the template says; its model spins in place.
class PickupCoin : public PickupObject {
public:
    static constexpr int kDefaultNumber = 5;

    void SetParts(platform::Transform& model, platform::Collider& collider) {
        _model = &model;
        _collider = &collider;
    }
    platform::Transform* Model() const { return _model.Get(); }
    platform::Collider* GetCollider() const { return _collider.Get(); }
    float RotateSpeed() const { return _rotateSpeed; }

    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }
    bool InMovingObstacle() const { return _inMovingObstacle; }
    void SetInMovingObstacle(bool value) { _inMovingObstacle = value; }

protected:
    void OnEnable() override { _number = kDefaultNumber; }

private:
    platform::Ref<platform::Collider> _collider;
    platform::Ref<platform::Transform> _model;
    float _rotateSpeed = 360.f; // degrees per second
    int _number = kDefaultNumber;
    bool _inMovingObstacle = false;
};

} // namespace stopgo::gameplay
