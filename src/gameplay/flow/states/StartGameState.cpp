#include "gameplay/flow/states/StartGameState.h"

#include "frame/hub/Hub.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace stopgo::gameplay {

void StartGameState::Enter() {
    // No collector to run here: the level's objects were freed when they were destroyed.
    if (auto* player = _playerProvider.Player()) {
        player->PlaceOnStart();
    }
    platform::Time::SetTimeScale(1.f);
    platform::Physics::SetGravity({0.f, kRunGravity, 0.f});
    frame::Data::Hub::LevelStarted.Fire();
}

} // namespace stopgo::gameplay
