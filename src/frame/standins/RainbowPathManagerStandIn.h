#pragma once

#include "frame/services/IRainbowPathManager.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"

namespace stopgo::frame {

class ILoadingOverlayService;
class IPromptFlowService;
class IUIService;

// The rainbow path manager before the event exists: from Init on, Hub.ShowRainbowPathRoot(false)
// shows the lobby and, once the loading overlay has hidden, starts the prompt flow (unless the flow
// keeps the daily-rewards screen up); true shows the event's screen.
class RainbowPathManagerStandIn final : public platform::Component, public IRainbowPathManager {
public:
    void Construct(IUIService& uiService, IPromptFlowService& promptFlowService,
                   ILoadingOverlayService& loadingOverlayService);
    void InjectDependencies(platform::di::Scope& scope) override;
    void Init() override;

protected:
    void OnDestroy() override { _showRootSubscription.Dispose(); }

private:
    void ShowRainbowPathRoot(bool show);

    IUIService* _uiService = nullptr;
    IPromptFlowService* _promptFlowService = nullptr;
    ILoadingOverlayService* _loadingOverlayService = nullptr;
    platform::Subscription _showRootSubscription;
};

} // namespace stopgo::frame
