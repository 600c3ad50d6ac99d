/*
 * Registers the missions status in the given scope and exposes it through its interface. The
 * factory resolves the missions service, so that service has to be resolvable from the same scope.
 */
#include "ui/screens/dailymissions/DailyMissionsUiInstaller.h"

#include "features/dailymissions/DailyMissionsService.h"
#include "platform/di/Scope.h"
#include "ui/screens/dailymissions/DailyMissionsStatus.h"

#include <memory>

namespace stopgo::ui {

using platform::di::Scope;

void DailyMissionsUiInstaller::RegisterGameSceneServices(Scope& gameScope) {
    gameScope
        .Register<DailyMissionsStatus>([](Scope& s) {
            return std::make_unique<DailyMissionsStatus>(s.Resolve<features::DailyMissionsService>());
        })
        .As<IDailyMissionsStatus>();
}

} // namespace stopgo::ui
