/*
 * Drives a pooled group of particle systems through one use after another. Commission remembers
 * the scale, activates the object, restarts the systems and, if the effect is to disappear by
 * itself, starts a countdown. When that runs out it calls Decommission, the same way out that
 * outside callers use, which undoes the changes and hands the element back to its pool.
 */
#include "gameplay/effects/ParticleFX.h"

#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "toolkit/pooling/PoolingExt.h"

#include <glm/glm.hpp>

namespace stopgo::gameplay {

void ParticleFX::Awake() {
    // Systems wired by hand take precedence: the search under the object runs only when there are
    // none.
    if (!_particleSystems.empty()) {
        return;
    }
    std::vector<platform::ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren(systems, true);
    for (platform::ParticleSystem* system : systems) {
        _particleSystems.emplace_back(system);
    }
}

void ParticleFX::AddParticleSystem(platform::ParticleSystem& system) {
    _particleSystems.emplace_back(&system);
}

void ParticleFX::SetPosition(glm::vec3 world) {
    GetTransform().SetPosition(world);
}

void ParticleFX::SetForward(glm::vec3 forward) {
    platform::Transform& transform = GetTransform();
    // LookAt takes a point, not a direction: at (1,0,0) with forward (0,0,1) the target is
    // (1,0,1).
    transform.LookAt(transform.Position() + forward);
}

void ParticleFX::SetParent(platform::Transform* parent) {
    GetTransform().SetParent(parent, true);
}

glm::vec3 ParticleFX::LocalScale() const {
    return GetTransform().LocalScale();
}

void ParticleFX::SetLocalScale(glm::vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

void ParticleFX::Restart() {
    for (const auto& ref : _particleSystems) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Stop(platform::ParticleStopBehavior::StopEmittingAndClear);
            system->Play();
        }
    }
}

void ParticleFX::Play() {
    for (const auto& ref : _particleSystems) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Play();
        }
    }
}

void ParticleFX::Stop() {
    for (const auto& ref : _particleSystems) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Stop();
        }
    }
}

void ParticleFX::Commission() {
    // Read before the caller can rescale the effect for this use; Decommission puts this value
    // back.
    _originalScale = GetTransform().LocalScale();
    GetGameObject().SetActive(true);
    Restart();
    if (_disappear) {
        // A countdown left from an earlier use would otherwise end this one too soon.
        StopRoutine(_lifetimeCor);
        _lifetimeCor = StartRoutine(LifetimeRoutine());
    }
}

platform::Routine ParticleFX::LifetimeRoutine() {
    _timeLeft = _lifeTime;
    while (_timeLeft > 0.f) {
        co_await platform::NextFrame{};
        _timeLeft -= platform::Time::DeltaTime();
    }
    Decommission();
}

void ParticleFX::Decommission() {
    // A repeated call stops here, so the element is not returned to the pool twice.
    if (!IsCommissioned()) {
        return;
    }
    GetGameObject().SetActive(false);
    GetTransform().SetLocalScale(_originalScale);
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::gameplay
