/*
 * Tells the game scope how to build the achievements service and under which interfaces it can be
 * found.
 */
#include "features/achievements/AchievementsInstaller.h"

#include "features/achievements/AchievementsService.h"
#include "frame/platformservices/IPlatformAchievementsService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

void AchievementsInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope
        .Register<AchievementsService>([](platform::di::Scope& scope) {
            // The dependencies are resolved when the factory runs, not at registration. The
            // service stores them as references, so all three must outlive it.
            return std::make_unique<AchievementsService>(scope.Resolve<frame::IStaticDataService>(),
                                                         scope.Resolve<frame::IPlatformAuthService>(),
                                                         scope.Resolve<frame::IPlatformAchievementsService>());
        })
        .As<frame::IAchievementsService>()
        .As<gameplay::ILevelAchievements>()
        .As<IAchievementsRecorder>();
}

} // namespace stopgo::features
