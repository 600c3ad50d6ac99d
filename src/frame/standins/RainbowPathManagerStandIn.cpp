#include "frame/standins/RainbowPathManagerStandIn.h"

#include "frame/hub/Hub.h"
#include "frame/services/ILoadingOverlayService.h"
#include "frame/services/IPromptFlowService.h"
#include "frame/services/IUIService.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"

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
    if (_uiService == nullptr) {
        platform::Log::Error("[RainbowPathManager] " + Name() + " was not injected");
        return;
    }
    _showRootSubscription =
        Data::Hub::ShowRainbowPathRoot.Subscribe([this](bool show) { ShowRainbowPathRoot(show); });
}

void RainbowPathManagerStandIn::ShowRainbowPathRoot(bool show) {
    using types::EScreenType;
    if (show) {
        _uiService->ShowScreen(EScreenType::RainbowPathScreen);
        return;
    }
    if (_promptFlowService->IsRunning() &&
        _uiService->CurrentScreenType() == EScreenType::DailyRewardsScreen) {
        return; // the daily-rewards prompt keeps its screen
    }
    _uiService->ShowScreen(EScreenType::LobbyScreen);
    if (_loadingOverlayService->IsOverlayHidden()) {
        _promptFlowService->TryStart();
    }
}

} // namespace stopgo::frame
