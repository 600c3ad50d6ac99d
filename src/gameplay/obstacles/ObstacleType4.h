#pragma once

#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace stopgo::gameplay {

// A wave running over a row of blocks on a substrate.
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

    std::optional<std::string> GetParams() const override;
    bool SetParams(std::string_view obstacleParams, std::string* problem = nullptr) override;

private:
    platform::Ref<platform::GameObject> _substrate;
    std::vector<platform::Ref<platform::Transform>> _blocks;
    float _minHeight = -0.5f;
    float _maxHeight = 0.5f;
    float _waveMult = 5.f;
    float _phaseShiftSpeed = 1.f;
};

} // namespace stopgo::gameplay
