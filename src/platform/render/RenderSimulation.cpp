#include "platform/render/RenderSimulation.h"

#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/TrailRenderer.h"

namespace stopgo::platform {

void RenderSimulation::Tick() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Simulation runs no game callbacks, so the lists cannot change while they are walked.
    for (ParticleSystem* ps : RenderRegistry::ParticleSystems()) {
        ps->Simulate(ps->Settings().useUnscaledTime ? unscaled : scaled);
    }
    for (TrailRenderer* trail : RenderRegistry::Trails()) {
        trail->Simulate(trail->UsesUnscaledTime() ? unscaled : scaled);
    }
}

} // namespace stopgo::platform
