#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::platform {
class ParticleSystem;
}

namespace stopgo::gameplay {

// Plays its particle systems in its first frame and then again at random intervals between the two
// bounds (seconds of scaled time).
class PlayAtRandomIntervals final : public platform::Component {
public:
    void AddParticleSystem(platform::ParticleSystem& system);
    void SetIntervals(float minInterval, float maxInterval) {
        _minInterval = minInterval;
        _maxInterval = maxInterval;
    }
    float Timer() const { return _timer; }

protected:
    void Update() override;

private:
    float _minInterval = 0.5f;
    float _maxInterval = 1.5f;
    std::vector<platform::Ref<platform::ParticleSystem>> _particleSystems;
    float _timer = 0.f;
};

} // namespace stopgo::gameplay
