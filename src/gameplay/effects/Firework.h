#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::gameplay {

// One firework of the finish: placed beside the character, launched once, gone once its particles
// have burnt out.
class Firework final : public platform::Component {
public:
    // The system to play; the systems under its object play along (a rocket and its bursts).
    void SetParticleSystem(platform::ParticleSystem* particleSystem) { _particleSystem = particleSystem; }
    platform::ParticleSystem* GetParticleSystem() const { return _particleSystem.Get(); }

    // Plays the systems and destroys the firework's object as soon as none of them plays any more
    // (checked at once, then every frame). A system that is switched off counts as finished.
    void Launch();
    bool IsLaunched() const { return _launched; }

private:
    platform::Routine DestroyWhenDone();
    bool IsPlaying() const;

    platform::Ref<platform::ParticleSystem> _particleSystem;
    std::vector<platform::Ref<platform::ParticleSystem>> _playing; // taken at launch
    platform::RoutineHandle _launch;
    bool _launched = false;
};

} // namespace stopgo::gameplay
