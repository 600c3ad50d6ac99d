#pragma once

#include "toolkit/pooling/GenericPoolElement.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::platform {
class ParticleSystem;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// A pooled emitter of particles on demand: placed and told how many to emit, it is free for the auto
// pooler's sweep once every system has finished (with emission on: no longer alive; with emission
// off: no particles left).
class ParticleObject final : public toolkit::GenericPoolElement {
public:
    // Template wiring: the systems it drives (all systems under it when none is given); each one's
    // emission switch as it stands now is the one ResetEmissionStates brings back.
    void AddParticleSystem(platform::ParticleSystem& system);
    std::size_t SystemCount() const { return _ps.size(); }

    void SetPosition(glm::vec3 world);
    void Emit(const platform::Transform& reference, int count);
    void Emit(glm::vec3 position, glm::quat rotation, int count);
    void Emit(glm::vec3 position, glm::vec3 eulerDegrees, int count);
    // Particles that never die and stay where they were emitted.
    void SetAsInfinityParticles();
    void ResetEmissionStates();
    // Only while commissioned: re-parented with no local offset or turn.
    void AttachTo(platform::Transform& parent);
    // Only while commissioned: to the scene root, keeping the world placement.
    void Detach();
    // Emission off everywhere, so the effect finishes and the sweep takes it back.
    void DelayedDecommission();

    bool IsAvailable() const override;
    void Commission() override;
    void Decommission() override;

protected:
    void Awake() override;

private:
    std::vector<platform::Ref<platform::ParticleSystem>> _ps;
    std::vector<bool> _emissionStates;
    bool _inUse = false; // Commission applied and not yet undone
};

} // namespace stopgo::gameplay
