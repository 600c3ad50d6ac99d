/*
 * Emits particles on demand from a pooled object and reports when it can be reused. Two lists, the
 * systems and their original emission switches, are filled together and matched by index.
 * Commission restores the switches and activates the object, Emit moves it and fires, and
 * DelayedDecommission turns emission off so that IsAvailable becomes true once the remaining
 * particles are gone. Decommission deactivates it and returns it to the pool.
 */
#include "gameplay/effects/ParticleObject.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::gameplay {

namespace {
constexpr float kForever = 1e20f;
} // namespace

void ParticleObject::Awake() {
    if (!_ps.empty()) {
        return;
    }
    std::vector<platform::ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren(systems, true);
    for (platform::ParticleSystem* system : systems) {
        AddParticleSystem(*system);
    }
}

// Both lists must grow together, since ResetEmissionStates looks up the switch by the index of the
// system.
void ParticleObject::AddParticleSystem(platform::ParticleSystem& system) {
    _ps.emplace_back(&system);
    _emissionStates.push_back(system.Settings().emissionEnabled);
}

void ParticleObject::SetPosition(glm::vec3 world) {
    GetTransform().SetPosition(world);
}

void ParticleObject::Emit(const platform::Transform& reference, int count) {
    Emit(reference.Position(), reference.Rotation(), count);
}

void ParticleObject::Emit(glm::vec3 position, glm::vec3 eulerDegrees, int count) {
    Emit(position, platform::Transform::QuatFromEuler(eulerDegrees), count);
}

void ParticleObject::Emit(glm::vec3 position, glm::quat rotation, int count) {
    // The object moves first, so the burst comes from the new place. The count applies to each
    // system: 5 with three systems asks for 15 particles.
    GetTransform().SetPositionAndRotation(position, rotation);
    for (const auto& ref : _ps) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Emit(count);
        }
    }
}

void ParticleObject::SetAsInfinityParticles() {
    for (const auto& ref : _ps) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Stop();
            auto& settings = system->Settings();
            settings.duration = kForever;
            settings.startLifetime = platform::FloatRange::Constant(kForever);
            settings.looping = false;
            // In world space, particles already emitted do not follow the object when it is moved
            // for the next Emit.
            settings.simulationSpace = platform::ParticleSimulationSpace::World;
        }
    }
}

void ParticleObject::ResetEmissionStates() {
    for (std::size_t i = 0; i < _ps.size(); ++i) {
        if (platform::ParticleSystem* system = _ps[i].Get()) {
            system->Settings().emissionEnabled = _emissionStates[i];
        }
    }
}

void ParticleObject::AttachTo(platform::Transform& parent) {
    if (!IsCommissioned()) {
        return;
    }
    platform::Transform& transform = GetTransform();
    // The world placement is not kept here, because the next two lines put the object exactly on
    // the parent; its local scale is not touched.
    transform.SetParent(&parent, false);
    transform.SetLocalPosition(glm::vec3(0.f));
    transform.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void ParticleObject::Detach() {
    if (IsCommissioned()) {
        GetTransform().SetParent(nullptr, true);
    }
}

void ParticleObject::DelayedDecommission() {
    for (const auto& ref : _ps) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Settings().emissionEnabled = false;
        }
    }
}

bool ParticleObject::IsAvailable() const {
    for (const auto& ref : _ps) {
        const platform::ParticleSystem* system = ref.Get();
        // A system that is gone does not hold the element back, and with no systems at all the
        // element counts as available.
        if (!system) {
            continue;
        }
        const bool finished =
            system->Settings().emissionEnabled ? !system->IsAlive() : system->ParticleCount() == 0;
        if (!finished) {
            return false;
        }
    }
    return true;
}

void ParticleObject::Commission() {
    // The pooler marks the element commissioned before calling this, so the guard is its own flag.
    if (_inUse) {
        return;
    }
    _inUse = true;
    // Undoes the switching off by DelayedDecommission in the previous use; without it a reused
    // element would keep its emission off.
    ResetEmissionStates();
    GetGameObject().SetActive(true);
}

void ParticleObject::Decommission() {
    if (!IsCommissioned()) {
        return;
    }
    // Clearing the flag lets the next Commission pass its guard and set the element up again.
    _inUse = false;
    GetGameObject().SetActive(false);
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::gameplay
