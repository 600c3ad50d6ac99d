#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::gameplay {

// The level is done: the complete sound, normal time again, Hub.LevelComplete, the level-complete screen.
class CompleteGameState final : public IGameState {
public:
    explicit CompleteGameState(frame::IUIService& uiService) : _uiService(uiService) {}
    void Enter() override;

private:
    frame::IUIService& _uiService;
};

} // namespace stopgo::gameplay
