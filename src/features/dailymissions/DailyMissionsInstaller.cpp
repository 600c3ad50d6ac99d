/*
 * Registers the daily missions service and its reminder service in the game scene's scope, each
 * also under its frame interface. What a service cannot work without is fetched with Resolve, what
 * it may lack with TryResolve.
 */
#include "features/dailymissions/DailyMissionsInstaller.h"

#include "features/characters/CharacterService.h"
#include "features/dailymissions/DailyMissionsNotificationService.h"
#include "features/dailymissions/DailyMissionsService.h"
#include "frame/notifications/LocalNotificationService.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IUIService.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::features {

using platform::di::Scope;

void DailyMissionsInstaller::RegisterGameSceneServices(Scope& gameScope) {
    gameScope
        .Register<DailyMissionsService>([](Scope& s) {
            return std::make_unique<DailyMissionsService>(
                s.Resolve<frame::IStaticDataService>(), s.TryResolve<frame::ISaveRequestHandler>(),
                s.TryResolve<frame::IAdsService>(), s.TryResolve<CharacterService>());
        })
        .As<frame::IDailyMissionsService>();
    // Takes the missions by their concrete type, because the reminders use the service itself and
    // not its interface. The screen service and the save handler may be absent; the reminder
    // service checks both pointers before use.
    gameScope
        .Register<DailyMissionsNotificationService>([](Scope& s) {
            return std::make_unique<DailyMissionsNotificationService>(
                s.Resolve<DailyMissionsService>(), s.Resolve<frame::LocalNotificationService>(),
                s.TryResolve<frame::IUIService>(), s.TryResolve<frame::ISaveRequestHandler>());
        })
        .As<frame::IDailyMissionsNotificationService>();
}

} // namespace stopgo::features
