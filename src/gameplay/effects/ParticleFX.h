#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "toolkit/pooling/GenericPoolElement.h"

#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::platform {
class ParticleSystem;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// A pooled particle effect (the coin burst): taken by template through PoolingExt::Pool, it restarts
// its systems and, when it disappears by itself, goes back to its pool after its lifetime of scaled
// time, at the scale it was taken with.
class ParticleFX final : public toolkit::GenericPoolElement {
public:
    // Template wiring: the systems it plays (all systems under it when none is given).
    void AddParticleSystem(platform::ParticleSystem& system);
    void SetLifetime(float seconds) { _lifeTime = seconds; }
    // false: stays out of the pool until decommissioned explicitly.
    void SetDisappear(bool disappear) { _disappear = disappear; }
    float Lifetime() const { return _lifeTime; }
    float TimeLeft() const { return _timeLeft; }

    void SetPosition(glm::vec3 world);
    void SetForward(glm::vec3 forward);
    // Keeps the world placement.
    void SetParent(platform::Transform* parent);
    glm::vec3 LocalScale() const;
    void SetLocalScale(glm::vec3 scale);
    // Every system cleared and played from the start.
    void Restart();
    void Play();
    void Stop();

    bool IsAvailable() const override { return true; }
    void Commission() override;
    void Decommission() override;

protected:
    void Awake() override;

private:
    platform::Routine LifetimeRoutine();

    bool _disappear = true;
    float _lifeTime = 2.f;
    std::vector<platform::Ref<platform::ParticleSystem>> _particleSystems;
    float _timeLeft = 0.f;
    glm::vec3 _originalScale{1.f};
    platform::RoutineHandle _lifetimeCor;
};

} // namespace stopgo::gameplay
