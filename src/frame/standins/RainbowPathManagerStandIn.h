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
// keeps the daily-rewards screen up); true shows the event's screen. With no run of the event ever in
// progress, every normal-level load asks for the lobby, and a restart after a fail shows it and
// starts the prompt flow: the player is back in the lobby between levels.
class RainbowPathManagerStandIn final : public platform::Component, public IRainbowPathManager {
public:
    void Construct(IUIService& uiService, IPromptFlowService& promptFlowService,
                   ILoadingOverlayService& loadingOverlayService);
    void InjectDependencies(platform::di::Scope& scope) override;
    void Init() override;

protected:
    void OnDestroy() override { _subscriptions.DisposeAll(); }

private:
    void ShowRainbowPathRoot(bool show);
    void OnRestart();

    IUIService* _uiService = nullptr;
    IPromptFlowService* _promptFlowService = nullptr;
    ILoadingOverlayService* _loadingOverlayService = nullptr;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::frame
