#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::gameplay {

class PlayerProvider;

// The player stands at the road's start: normal time, the run's strong gravity, Hub.LevelStarted.
class StartGameState final : public IGameState {
public:
    static constexpr float kRunGravity = -100.f;

    explicit StartGameState(PlayerProvider& playerProvider) : _playerProvider(playerProvider) {}
    void Enter() override;

private:
    PlayerProvider& _playerProvider;
};

} // namespace stopgo::gameplay
