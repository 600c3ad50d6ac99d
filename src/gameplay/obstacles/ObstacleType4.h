#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace stopgo::gameplay {

// A wave running over a row of blocks on a substrate: block i stands at
// minHeight + (maxHeight - minHeight) x clamp(cos(waveMult x i - phase), 0, 1), the phase running with
// the game time at phaseShiftSpeed from a random start, so the blocks with a negative cosine rest low.
// Parameter text: minHeight;maxHeight;waveMult;phaseShiftSpeed ("-0.5;0.5;5;1").
class ObstacleType4 : public ObstacleGeneric {
public:
    void SetSubstrate(platform::GameObject& substrate) { _substrate = &substrate; }
    platform::GameObject* Substrate() const { return _substrate.Get(); }
    // In wave order.
    void AddBlock(platform::Transform& block) { _blocks.emplace_back(&block); }
    const std::vector<platform::Ref<platform::Transform>>& Blocks() const { return _blocks; }
    float MinHeight() const { return _minHeight; }
    float MaxHeight() const { return _maxHeight; }
    float WaveMult() const { return _waveMult; }
    float PhaseShiftSpeed() const { return _phaseShiftSpeed; }

    // Every block down to minHeight, the substrate on, and the wave running (its first step at once).
    void Play() override;
    // The wave ends at its next step; the blocks stay where they are.
    void Stop() override;
    // The base's destroy, and the substrate off until the next Play.
    void Destroy() override;
    bool IsWaving() const { return _isActive; }

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

private:
    platform::Routine WaveRoutine();
    void PlaceBlocks(float phase);

    bool _isActive = false;
    platform::Ref<platform::GameObject> _substrate;
    std::vector<platform::Ref<platform::Transform>> _blocks;
    float _minHeight = -0.5f;
    float _maxHeight = 0.5f;
    float _waveMult = 5.f;
    float _phaseShiftSpeed = 1.f;
    platform::RoutineHandle _waveCor;
};

} // namespace stopgo::gameplay
