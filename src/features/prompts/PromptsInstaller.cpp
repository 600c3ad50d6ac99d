/*
 * Registers the prompt series as the frame's IPromptFlowService. The bonus and challenge prompts
 * come from the constructor of PromptFlowService, and the daily-rewards prompt is added here.
 */
#include "features/prompts/PromptsInstaller.h"

#include "features/dailyrewards/DailyRewardsService.h"
#include "features/prompts/DailyRewardsPrompt.h"
#include "features/prompts/IOfferPopups.h"
#include "features/prompts/PromptFlowService.h"
#include "frame/services/IUIService.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

void PromptsInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope
        .Register<PromptFlowService>([](platform::di::Scope& scope) {
            auto flow = std::make_unique<PromptFlowService>(scope.Resolve<IOfferPopups>());
            // The calendar is optional: without it the series has just the two level offers, and
            // IUIService is not resolved. Although added last, the daily prompt is shown first by
            // its order of 0.
            if (auto* dailyRewards = scope.TryResolve<DailyRewardsService>()) {
                flow->AddPrompt(
                    std::make_unique<DailyRewardsPrompt>(scope.Resolve<frame::IUIService>(), *dailyRewards));
            }
            return flow;
        })
        .As<frame::IPromptFlowService>();
}

} // namespace stopgo::features
