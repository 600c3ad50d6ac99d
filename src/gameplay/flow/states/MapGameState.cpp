/*
 * Hides the player and turns to the world map: visuals on, map loaded and started, then its
 * screen.
 */
#include "gameplay/flow/states/MapGameState.h"

#include "frame/services/IUIService.h"
#include "gameplay/player/PlayerProvider.h"
#include "gameplay/worldmap/WorldMapManager.h"

namespace stopgo::gameplay {

void MapGameState::Enter() {
    if (auto* player = _playerProvider.Player()) {
        player->Hide();
    }
    // Without an instance only the visuals are skipped; loading and starting still run.
    if (auto* map = WorldMapManager::Instance()) {
        map->EnableVisuals();
    }
    WorldMapManager::LoadWorldMap();
    WorldMapManager::StartWorldMap();
    _uiService.ShowScreen(types::EScreenType::MapScreen);
}

} // namespace stopgo::gameplay
