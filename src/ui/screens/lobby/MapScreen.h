#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "ui/base/BaseScreen.h"

namespace stopgo::platform {
class Button;
}

namespace stopgo::ui {

// The world map's screen: one button that moves the player on from the map. The button appears
// when the map asks for it and stays; pressing it fires Hub.MapLobbyScreenClosed.
class MapScreen final : public BaseScreen {
public:
    explicit MapScreen(platform::Button& moveNextButton);

    // Shows the move-next button (the map's "show buttons" moment); it is never hidden again here.
    void ShowMoveNextButton();

protected:
    void Awake() override;

private:
    platform::Ref<platform::Button> _moveNextButton;
    platform::Subscription _click;
    platform::Subscription _showButtons; // the map's "show buttons", for the screen's life
};

} // namespace stopgo::ui
