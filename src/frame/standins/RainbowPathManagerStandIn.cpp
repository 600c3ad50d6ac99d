/*
 * Turns three hub events into screen changes and prompt-flow starts. A normal level's load does
 * not show the lobby itself but fires ShowRainbowPathRoot(false), so it passes the same checks as
 * a request from elsewhere, while a restart goes to the lobby without them. Construct has to run
 * before Init, because the handlers use its pointers unchecked.
 */
#include "frame/standins/RainbowPathManagerStandIn.h"

#include "frame/hub/Hub.h"
#include "frame/services/ILoadingOverlayService.h"
#include "frame/services/IPromptFlowService.h"
#include "frame/services/IUIService.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "types/LevelData.h"
#include "types/LevelFinishData.h"

namespace stopgo::frame {

void RainbowPathManagerStandIn::Construct(IUIService& uiService, IPromptFlowService& promptFlowService,
                                          ILoadingOverlayService& loadingOverlayService) {
    _uiService = &uiService;
    _promptFlowService = &promptFlowService;
    _loadingOverlayService = &loadingOverlayService;
}

void RainbowPathManagerStandIn::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &RainbowPathManagerStandIn::Construct);
}

void RainbowPathManagerStandIn::Init() {
    // One pointer stands for all three, since Construct sets them together; without them nothing
    // is subscribed.
    if (_uiService == nullptr) {
        platform::Log::Error("[RainbowPathManager] " + Name() + " was not injected");
        return;
    }
    _subscriptions +=
        Data::Hub::ShowRainbowPathRoot.Subscribe([this](bool show) { ShowRainbowPathRoot(show); });
    // Subscribed after the game manager's own handlers: the level is at its start when the lobby shows.
    _subscriptions += Data::Hub::LevelLoaded.Subscribe([](int, const types::LevelData& level) {
        if (level.levelType == types::LevelType::Normal) {
            Data::Hub::ShowRainbowPathRoot.Fire(false);
        }
    });
    _subscriptions += Data::Hub::Restart.Subscribe([this](const types::LevelFinishData&) { OnRestart(); });
}

void RainbowPathManagerStandIn::OnRestart() {
    _uiService->ShowScreen(types::EScreenType::LobbyScreen);
    _promptFlowService->TryStart();
}

void RainbowPathManagerStandIn::ShowRainbowPathRoot(bool show) {
    using types::EScreenType;
    if (show) {
        _uiService->ShowScreen(EScreenType::RainbowPathScreen);
        return;
    }
    // Both halves are needed: a running flow on another screen still gives way to the lobby.
    if (_promptFlowService->IsRunning() &&
        _uiService->CurrentScreenType() == EScreenType::DailyRewardsScreen) {
        return; // the daily-rewards prompt keeps its screen
    }
    _uiService->ShowScreen(EScreenType::LobbyScreen);
    // Under a visible overlay the lobby is shown but no prompt starts; a later request with false
    // tries again.
    if (_loadingOverlayService->IsOverlayHidden()) {
        _promptFlowService->TryStart();
    }
}

} // namespace stopgo::frame
