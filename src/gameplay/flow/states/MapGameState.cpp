#include "gameplay/flow/states/MapGameState.h"

#include "frame/services/IUIService.h"
#include "gameplay/player/PlayerProvider.h"

namespace stopgo::gameplay {

void MapGameState::Enter() {
    if (auto* player = _playerProvider.Player()) {
        player->Hide();
    }
    _uiService.ShowScreen(types::EScreenType::MapScreen);
}

} // namespace stopgo::gameplay
