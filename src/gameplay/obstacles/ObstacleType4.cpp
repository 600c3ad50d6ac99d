/*
 * Raises and lowers a row of blocks as a clamped cosine wave. Play drops the blocks to the low
 * height, replaces the wave routine and turns the substrate on. The routine then places the blocks
 * once a frame until it finds _isActive cleared by Stop, so Stop itself moves nothing and leaves
 * the substrate on.
 */
#include "gameplay/obstacles/ObstacleType4.h"

#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace stopgo::gameplay {

void ObstacleType4::Play() {
    for (const auto& ref : _blocks) {
        if (platform::Transform* block = ref.Get()) {
            glm::vec3 position = block->LocalPosition();
            position.y = _minHeight;
            block->SetLocalPosition(position);
        }
    }
    // A Stop and a Play in one frame would otherwise leave the old wave running beside the new one.
    StopRoutine(_waveCor);
    _waveCor = StartRoutine(WaveRoutine());
    if (platform::GameObject* substrate = _substrate.Get()) {
        substrate->SetActive(true);
    }
}

void ObstacleType4::Stop() {
    _isActive = false;
}

void ObstacleType4::Destroy() {
    ObstacleGeneric::Destroy();
    if (platform::GameObject* substrate = _substrate.Get()) {
        substrate->SetActive(false);
    }
}

platform::Routine ObstacleType4::WaveRoutine() {
    _isActive = true;
    // Drawn once per routine and captured by the lambda, so the phase runs smoothly within one
    // Play but starts elsewhere on the next.
    const float offset = platform::Random::Range(0.f, 6.f);
    const auto phaseNow = [this, offset] {
        return (static_cast<float>(platform::Time::TimeSinceStart()) + offset) * _phaseShiftSpeed;
    };
    float phase = phaseNow();
    while (_isActive) {
        PlaceBlocks(phase);
        phase = phaseNow();
        co_await platform::NextFrame{};
    }
}

void ObstacleType4::PlaceBlocks(float phase) {
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        platform::Transform* block = _blocks[i].Get();
        if (!block) {
            // A missing block is skipped but still uses up its index, so the others keep their
            // place in the wave.
            continue;
        }
        // With waveMult 5, phase 0 and heights -0.5 to 0.5, block 0 has cosine 1 and stands at
        // 0.5, block 1 has about 0.28 and stands near -0.22, and block 2 has about -0.84, which
        // clamps to 0 and leaves it at -0.5.
        const float wave = std::clamp(std::cos(_waveMult * static_cast<float>(i) - phase), 0.f, 1.f);
        glm::vec3 position = block->LocalPosition();
        position.y = _minHeight + (_maxHeight - _minHeight) * wave;
        block->SetLocalPosition(position);
    }
}

std::optional<std::string> ObstacleType4::GetParams() const {
    return ObstacleParamsWriter().Add(_minHeight).Add(_maxHeight).Add(_waveMult).Add(_phaseShiftSpeed).Text();
}

bool ObstacleType4::SetParams(std::string_view obstacleParams, std::string* problem) {
    ObstacleParamsReader reader(obstacleParams);
    if (reader.IsEmpty()) {
        return true;
    }
    (void)(reader.ReadFloat(_minHeight) && reader.ReadFloat(_maxHeight) && reader.ReadFloat(_waveMult) &&
           reader.ReadFloat(_phaseShiftSpeed));
    return Finish(reader, problem);
}

} // namespace stopgo::gameplay
