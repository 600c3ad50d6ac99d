/*
 * Keeps the lobby's play buttons in step with the loaded level and passes presses on to the game
 * manager and the UI service. Awake hooks up the clicks once; each Show then rewrites the level
 * number and picks the one button to display from the level's difficulty. The manager is looked up
 * again when its reference is empty.
 */
#include "ui/screens/lobby/LobbyScreen.h"

#include "frame/records/SaturatingInt.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/LevelConfig.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"
#include "types/EPopupType.h"

#include <utility>

namespace stopgo::ui {

using types::Difficulty;

LobbyScreen::LobbyScreen(platform::Button& settingsButton, std::vector<HardButtons> playButtons)
    : _settingsButton(settingsButton), _playButtons(std::move(playButtons)) {}

void LobbyScreen::Construct(frame::IUIService& uiService) {
    _uiService = &uiService;
}

void LobbyScreen::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &LobbyScreen::Construct);
}

void LobbyScreen::Awake() {
    // May still be null at this point; Manager() tries again later.
    _gameManager = gameplay::GameManager::Instance();
    if (auto* settings = _settingsButton.Get()) {
        _subscriptions += settings->OnClick().Add([this] { OnSettingsButtonClick(); });
    }
    // The rows share one handler, since a press starts the loaded level whichever button is
    // showing.
    for (const HardButtons& row : _playButtons) {
        if (auto* button = row.button()) {
            _subscriptions += button->OnClick().Add([this] { OnPlayButtonClick(); });
        }
    }
}

std::string LobbyScreen::LevelText(int levelIndex) {
    // Index 0 reads "LEVEL 1". The saturating add keeps the largest int from overflowing.
    return "LEVEL " + toolkit::StringCache::CachedString(frame::Data::SaturatingInt::Add(levelIndex, 1));
}

void LobbyScreen::Show() {
    BaseScreen::Show();
    CheckLevelDifficulty();
}

void LobbyScreen::CheckLevelDifficulty() {
    const std::string text = LevelText(frame::Data::GameValues::CurrentLevel());
    for (const HardButtons& row : _playButtons) {
        if (auto* label = row.levelText()) {
            label->SetText(text);
        }
        // Each button is hidden before one is chosen, so a button shown for the previous level
        // can't stay beside the new one.
        if (auto* button = row.button()) {
            button->GetGameObject().SetActive(false);
        }
    }
    const auto* manager = Manager();
    const frame::LevelConfig* config = manager ? manager->CurrentLevelConfig() : nullptr;
    // With no manager or no level config yet, the level counts as normal.
    const Difficulty difficulty = config ? config->difficulty : Difficulty::normal;
    const HardButtons* shown = nullptr;
    for (const HardButtons& row : _playButtons) {
        // A row whose button has been destroyed is passed over, even if its difficulty matches.
        if (row.difficulty() == difficulty && row.button()) {
            shown = &row;
            break;
        }
    }
    if (!shown) {
        // A level must always be playable: the first row stands in for the missing one.
        platform::Log::Error("[LobbyScreen] no play button for the difficulty " +
                             std::string(types::NameOf(difficulty)) + "; the first row's is shown");
        for (const HardButtons& row : _playButtons) {
            if (row.button()) {
                shown = &row;
                break;
            }
        }
    }
    // Still null if no row has a button left; then nothing is shown.
    if (shown) {
        shown->button()->GetGameObject().SetActive(true);
    }
}

void LobbyScreen::OnPlayButtonClick() {
    // The press starts a level only from its start; a second press finds the level launched.
    if (gameplay::GameStateMachine::CurrentState() != types::GameStateType::Start) {
        return;
    }
    if (auto* manager = Manager()) {
        manager->Play();
    }
}

void LobbyScreen::OnSettingsButtonClick() {
    // Without an injected service the press does nothing.
    if (_uiService) {
        _uiService->ShowPopup(types::EPopupType::SettingsPopup, {});
    }
}

gameplay::GameManager* LobbyScreen::Manager() {
    // An empty reference covers both a manager that didn't exist during Awake and one destroyed
    // since.
    if (!_gameManager) {
        _gameManager = gameplay::GameManager::Instance();
    }
    return _gameManager.Get();
}

} // namespace stopgo::ui
