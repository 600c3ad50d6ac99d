/*
 * Supplies the condition for a daily missions badge and refreshes it on mission changes, finished
 * normal levels and enabling. Both subscriptions last until destruction, so the badge is also
 * refreshed while disabled.
 */
#include "ui/badges/DailyMissionsNotificationView.h"

#include "frame/hub/Hub.h"
#include "platform/di/Scope.h"
#include "ui/badges/IDailyMissionsStatus.h"

namespace stopgo::ui {

void DailyMissionsNotificationView::InjectDependencies(platform::di::Scope& scope) {
    if (auto* missions = scope.TryResolve<IDailyMissionsStatus>()) {
        Construct(*missions);
    }
}

void DailyMissionsNotificationView::Construct(IDailyMissionsStatus& missions) {
    // The old subscription goes first, so a second injection follows only the new missions object.
    _missionsChanged.Dispose();
    _missions = &missions;
    _missionsChanged = missions.OnMissionsChanged().Add([this] { UpdateState(); });
    UpdateState();
}

bool DailyMissionsNotificationView::CheckState() const {
    // Unclaimed rewards alone are not enough; the missions must be unlocked too.
    return _missions && _missions->IsUnlocked() &&
           (_missions->HasUnseenUnlock() || _missions->HasUnclaimedRewards());
}

void DailyMissionsNotificationView::Awake() {
    _levelFinished = frame::Data::Hub::NormalLevelFinish.Subscribe([this] { UpdateState(); });
}

void DailyMissionsNotificationView::OnEnable() {
    UpdateState();
}

void DailyMissionsNotificationView::OnDestroy() {
    _missionsChanged.Dispose();
    _levelFinished.Dispose();
}

} // namespace stopgo::ui
