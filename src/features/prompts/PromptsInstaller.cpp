#include "features/prompts/PromptsInstaller.h"

#include "features/prompts/IOfferPopups.h"
#include "features/prompts/PromptFlowService.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

void PromptsInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope
        .Register<PromptFlowService>([](platform::di::Scope& scope) {
            return std::make_unique<PromptFlowService>(scope.Resolve<IOfferPopups>());
        })
        .As<frame::IPromptFlowService>();
}

} // namespace stopgo::features
