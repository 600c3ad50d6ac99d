/*
 * Registers both special level services with the game-scene scope, each under two interfaces. The
 * bonus service needs a factory because its constructor takes references resolved from the scope;
 * the challenge service is registered without one, as it can be default-constructed and gets its
 * dependencies through Construct.
 */
#include "features/speciallevels/SpecialLevelsInstaller.h"

#include "features/speciallevels/BonusLevelsService.h"
#include "features/speciallevels/ChallengeLevelsService.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

void SpecialLevelsInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope
        .Register<BonusLevelsService>([](platform::di::Scope& scope) {
            return std::make_unique<BonusLevelsService>(scope.Resolve<frame::IStaticDataService>(),
                                                        scope.Resolve<frame::IRemoteConfigProvider>());
        })
        .As<frame::IBonusLevelsService>()
        .As<gameplay::IBonusLevelUnlocks>();
    gameScope.Register<ChallengeLevelsService>()
        .As<frame::IChallengeLevelsService>()
        .As<gameplay::IChallengeLevelUnlocks>();
}

} // namespace stopgo::features
