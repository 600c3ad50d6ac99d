#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "ui/base/BaseScreen.h"
#include "ui/screens/lobby/HardButtons.h"

#include <string>
#include <vector>

namespace stopgo::platform {
class Button;
}
namespace stopgo::frame {
class IUIService;
}
namespace stopgo::gameplay {
class GameManager;
}

namespace stopgo::ui {

// The screen between levels: the next level's number on a play button that looks as hard as the
// level is, and the settings button; the tab bar and the currency panel come with it. Play starts
// the loaded level, and only while it stands at its start.
class LobbyScreen final : public BaseScreen {
public:
    LobbyScreen(platform::Button& settingsButton, std::vector<HardButtons> playButtons);

    void Construct(frame::IUIService& uiService);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool ShowTabBar() const override { return true; }
    bool ShowCurrencyPanel() const override { return true; }
    // The base Show, then the rows follow the loaded level.
    void Show() override;

    // "LEVEL {n}" with the 1-based number of a 0-based level index.
    static std::string LevelText(int levelIndex);

protected:
    void Awake() override;

private:
    // Every row reads the level number; only the first row of the loaded level's difficulty shows
    // its button (the first row when no row has that difficulty, with an error line).
    void CheckLevelDifficulty();
    void OnPlayButtonClick();
    void OnSettingsButtonClick();
    gameplay::GameManager* Manager();

    platform::Ref<platform::Button> _settingsButton;
    std::vector<HardButtons> _playButtons;
    frame::IUIService* _uiService = nullptr;
    platform::Ref<gameplay::GameManager> _gameManager;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
