#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::gameplay {

class PlayerProvider;

// The world map instead of the road: the character hidden, the map screen. No step of the level
// flow enters it; the world map's own start joins here with the map.
class MapGameState final : public IGameState {
public:
    MapGameState(frame::IUIService& uiService, PlayerProvider& playerProvider)
        : _uiService(uiService), _playerProvider(playerProvider) {}
    void Enter() override;

private:
    frame::IUIService& _uiService;
    PlayerProvider& _playerProvider;
};

} // namespace stopgo::gameplay
