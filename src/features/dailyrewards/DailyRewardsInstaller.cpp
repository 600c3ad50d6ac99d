/*
 * Registers the daily-rewards calendar and its reminder in the game scene's scope, each under its
 * concrete type and under the frame interface it implements. The factories take their dependencies
 * from the scope passed to them, and the reminder asks for the concrete calendar because it needs
 * more than the interface. Neither factory calls Init, so starting the services is left to whoever
 * uses the scope.
 */
#include "features/dailyrewards/DailyRewardsInstaller.h"

#include "features/characters/CharacterService.h"
#include "features/dailyrewards/DailyRewardsNotificationService.h"
#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/notifications/LocalNotificationService.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

using platform::di::Scope;

void DailyRewardsInstaller::RegisterGameSceneServices(Scope& gameScope) {
    gameScope
        .Register<DailyRewardsService>([](Scope& s) {
            // Both services keep references to what is resolved here, so those objects must
            // outlive them.
            return std::make_unique<DailyRewardsService>(s.Resolve<frame::IStaticDataService>(),
                                                         s.Resolve<CharacterService>());
        })
        .As<frame::IDailyRewardsService>();
    gameScope
        .Register<DailyRewardsNotificationService>([](Scope& s) {
            return std::make_unique<DailyRewardsNotificationService>(
                s.Resolve<DailyRewardsService>(), s.Resolve<frame::LocalNotificationService>());
        })
        .As<frame::IDailyRewardsNotificationService>();
}

} // namespace stopgo::features
