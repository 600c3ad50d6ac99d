/*
 * Turns a press of the button into a hub signal and a request from the world map into a visible
 * button.
 */
#include "ui/screens/lobby/MapScreen.h"

#include "frame/hub/Hub.h"
#include "gameplay/worldmap/WorldMapManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace stopgo::ui {

MapScreen::MapScreen(platform::Button& moveNextButton) : _moveNextButton(moveNextButton) {}

void MapScreen::Awake() {
    if (auto* button = _moveNextButton.Get()) {
        _click = button->OnClick().Add([] { frame::Data::Hub::MapLobbyScreenClosed.Fire(); });
    }
    // Subscribed even when the button is already gone; the handler checks for that itself.
    _showButtons = gameplay::WorldMapManager::ShowButtons().Subscribe([this] { ShowMoveNextButton(); });
}

void MapScreen::ShowMoveNextButton() {
    if (auto* button = _moveNextButton.Get()) {
        button->GetGameObject().SetActive(true);
    }
}

} // namespace stopgo::ui
