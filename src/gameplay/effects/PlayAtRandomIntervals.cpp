/*
 * Replays a list of particle systems whenever a countdown has run out, then draws a new random
 * interval.
 */
#include "gameplay/effects/PlayAtRandomIntervals.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace stopgo::gameplay {

void PlayAtRandomIntervals::AddParticleSystem(platform::ParticleSystem& system) {
    _particleSystems.emplace_back(&system);
}

void PlayAtRandomIntervals::Update() {
    if (_timer > 0.f) {
        // The expiring frame only counts down: 0.01 left minus 0.016 gives -0.006, and the systems
        // play on the next update.
        _timer -= platform::Time::DeltaTime();
        return;
    }
    _timer = platform::Random::Cosmetic().Range(_minInterval, _maxInterval);
    for (const auto& ref : _particleSystems) {
        if (platform::ParticleSystem* system = ref.Get()) {
            system->Play();
        }
    }
}

} // namespace stopgo::gameplay
