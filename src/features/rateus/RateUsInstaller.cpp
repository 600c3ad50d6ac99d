/*
 * Registers RateUsService with the game-scene scope through a factory that resolves the popup and
 * the remote configuration from the scope, because the service's constructor takes both by
 * reference and has no default for either.
 */
#include "features/rateus/RateUsInstaller.h"

#include "features/rateus/IRateUsPopup.h"
#include "features/rateus/RateUsService.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

void RateUsInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope
        .Register<RateUsService>([](platform::di::Scope& scope) {
            return std::make_unique<RateUsService>(scope.Resolve<IRateUsPopup>(),
                                                   scope.Resolve<frame::IRemoteConfigProvider>());
        })
        .As<frame::IRateUsService>();
}

} // namespace stopgo::features
