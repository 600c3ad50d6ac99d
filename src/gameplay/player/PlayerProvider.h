#pragma once

#include "gameplay/player/PlayerController.h"
#include "platform/scene/Object.h"

namespace stopgo::gameplay {

// Hands the game scene's one character to whoever needs it (states, road, level loader).
class PlayerProvider {
public:
    void Init(PlayerController* player) { _player = player; }
    // Null before Init and once the character is destroyed.
    PlayerController* Player() const { return _player.Get(); }

private:
    platform::Ref<PlayerController> _player;
};

} // namespace stopgo::gameplay
