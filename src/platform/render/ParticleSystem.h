#pragma once

#include "platform/render/Material.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSystemSettings.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace stopgo::platform {

// CPU particles, simulated headless too. Particles live in a pool sized to maxParticles, so a
// playing system does not allocate per frame. Random values come from platform::Random.
// Advanced by RenderSimulation::Tick while the component is enabled; states as in common engines:
// Play starts a cycle (nothing when already playing); a non-looping system stops emitting after its
// duration and stops playing once its last particle has died; Stop stops emitting at once.
class ParticleSystem final : public Component {
public:
    ParticleSystemSettings& Settings() { return _settings; }
    const ParticleSystemSettings& Settings() const { return _settings; }

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(); // removes every particle, keeps the playing state
    // Emits count particles now, playing or not (up to maxParticles).
    void Emit(int count);
    // Advances the system by dt seconds (RenderSimulation::Tick calls it with the frame's step).
    void Simulate(float dt);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    // Emitting or with particles left: the effect is still visible or will be.
    bool IsAlive() const { return IsEmitting() || !_particles.empty(); }
    bool IsStopped() const { return !_playing && _particles.empty(); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Transient: valid until the next Simulate, Emit or Clear.
    std::span<const Particle> Particles() const { return _particles; }
    // Maps particle positions to world space (identity for world simulation).
    glm::mat4 SimulationToWorld() const;

    Material* GetMaterial() const { return _material.get(); }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmitNow(int count);
    void EmitBursts(float from, float to);
    void StepEmission(float dt);
    float Duration() const;

    ParticleSystemSettings _settings;
    std::vector<Particle> _particles;
    std::shared_ptr<Material> _material;
    float _time = 0.f;
    float _rateCarry = 0.f; // fraction of a particle owed by the rate
    bool _playing = false;
    bool _emitting = false;
};

} // namespace stopgo::platform
