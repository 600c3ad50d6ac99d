/*
 * Spins a coin, lets it be collected once and puts it back for a restart or for reuse from the
 * pool. The placement is cached by Start or by the first pick-up, whichever comes first, and
 * OnReset writes it back. The _collected flag blocks a second pick-up until OnEnable clears it.
 */
#include "gameplay/pickups/PickupCoin.h"

#include "frame/hub/Hub.h"
#include "gameplay/effects/ParticleFX.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::gameplay {

void PickupCoin::OnEnable() {
    _number = kDefaultNumber;
    _collected = false;
}

void PickupCoin::Start() {
    CachePlacement();
}

void PickupCoin::Update() {
    if (platform::Transform* model = _model.Get()) {
        model->Rotate({0.f, _rotateSpeed * platform::Time::DeltaTime(), 0.f});
    }
}

void PickupCoin::CachePlacement() {
    // The first capture wins. A later call, such as the one in PickUpBy, must not replace the
    // original placement with wherever the coin has moved since.
    if (_placementCached) {
        return;
    }
    _placementCached = true;
    const platform::Transform& transform = GetTransform();
    _originLocalPosition = transform.LocalPosition();
    _originLocalRotation = transform.LocalRotation();
    _originParent = transform.Parent();
}

void PickupCoin::PickUpBy(PlayerController&) {
    if (_collected || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // Set before the calls below, so a repeated touch while they run returns early.
    _collected = true;
    // Touched before its first frame, the coin still needs its placement for the restart.
    CachePlacement();
    // Copied once so that the score and the signal carry the same number, even if something called
    // in between changes _number.
    const int number = _number;
    LevelPickUps::MarkHiddenObjects(*this);
    LevelScore::SetCoins(LevelScore::Coins() + number);
    GetGameObject().SetActive(false);
    PlayPickUpFx();
    AudioManager::PlaySoundCoinsCollect();
    frame::Data::Hub::PickUpCoins.Fire(number);
}

void PickupCoin::PlayPickUpFx() const {
    if (_pickUpFxPrefab.empty()) {
        return;
    }
    if (auto* fx = toolkit::PoolingExt::Pool<ParticleFX>(_pickUpFxPrefab)) {
        fx->SetPosition(GetTransform().Position());
        fx->Play();
    }
}

void PickupCoin::OnReset() {
    PickupObject::OnReset();
    // A coin that was neither started nor collected has no cached placement and stays where it is.
    if (_placementCached) {
        platform::Transform& transform = GetTransform();
        // The parent is restored first because the cached position and rotation are local to it.
        transform.SetParent(_originParent.Get(), false);
        transform.SetLocalPosition(_originLocalPosition);
        transform.SetLocalRotation(_originLocalRotation);
    }
    ToggleCollider(true);
    _inMovingObstacle = false;
    _number = kDefaultNumber;
}

void PickupCoin::Commission() {
    PickupObject::Commission();
    _inMovingObstacle = false;
    if (platform::Transform* model = _model.Get()) {
        model->SetLocalEulerAngles(glm::vec3(0.f));
    }
    ToggleCollider(true);
}

void PickupCoin::OnAttractionStarted() {
    LevelPickUps::MarkHiddenObjects(*this);
    // Detached so that the obstacle no longer carries the coin along. OnReset later returns it to
    // its cached parent.
    if (_inMovingObstacle) {
        GetTransform().SetParent(nullptr, true);
    }
}

void PickupCoin::ToggleCollider(bool enabled) {
    if (platform::Collider* collider = _collider.Get()) {
        collider->SetEnabled(enabled);
    }
}

} // namespace stopgo::gameplay
