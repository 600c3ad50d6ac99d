#pragma once

#include "gameplay/pickups/PickupObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace stopgo::gameplay {

// A coin on the road, worth 5 whatever the template says; its model spins in place. Collected by the
// character's touch: remembered by LevelPickUps, added to LevelScore, a pooled burst and the coin
// sound, then Hub.PickUpCoins. A restart puts it back where it was placed.
class PickupCoin : public PickupObject {
public:
    static constexpr int kDefaultNumber = 5;

    void SetParts(platform::Transform& model, platform::Collider& collider) {
        _model = &model;
        _collider = &collider;
    }
    // The template of the pooled ParticleFX played where the coin is collected; empty: none.
    void SetPickUpFx(std::string templateId) { _pickUpFxPrefab = std::move(templateId); }
    void SetRotateSpeed(float degreesPerSecond) { _rotateSpeed = degreesPerSecond; }
    platform::Transform* Model() const { return _model.Get(); }
    platform::Collider* GetCollider() const { return _collider.Get(); }
    float RotateSpeed() const { return _rotateSpeed; }
    const std::string& PickUpFx() const { return _pickUpFxPrefab; }

    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }
    bool InMovingObstacle() const { return _inMovingObstacle; }
    void SetInMovingObstacle(bool value) { _inMovingObstacle = value; }

    // Collects the coin once; a contact while it is already collected (a second one in the same
    // step) is ignored.
    void PickUpBy(PlayerController& player) override;
    // Active again at its first placement, collider on, worth 5.
    void OnReset() override;
    // Taken from a pool: active, model upright, collider on.
    void Commission() override;
    // Marks the coin as gone in LevelPickUps; a coin riding a moving obstacle leaves it for the scene root.
    virtual void OnAttractionStarted();
    void ToggleCollider(bool enabled);

protected:
    void OnEnable() override;
    // Remembers the placement the level gave the coin.
    void Start() override;
    void Update() override;

private:
    void CachePlacement();
    void PlayPickUpFx() const;

    platform::Ref<platform::Collider> _collider;
    platform::Ref<platform::Transform> _model;
    float _rotateSpeed = 360.f; // degrees per second
    std::string _pickUpFxPrefab;
    int _number = kDefaultNumber;
    bool _inMovingObstacle = false;
    bool _collected = false;

    bool _placementCached = false;
    glm::vec3 _originLocalPosition{0.f};
    glm::quat _originLocalRotation{1.f, 0.f, 0.f, 0.f};
    platform::Ref<platform::Transform> _originParent;
};

} // namespace stopgo::gameplay
