/*
 * Answers the tab bar and badge by passing each question straight to the missions service, with no
 * state of its own, so an answer is as fresh as the service's.
 */
#include "ui/screens/dailymissions/DailyMissionsStatus.h"

#include "features/dailymissions/DailyMissionsService.h"

namespace stopgo::ui {

DailyMissionsStatus::DailyMissionsStatus(features::DailyMissionsService& missions) : _missions(missions) {}

bool DailyMissionsStatus::IsUnlocked() const {
    // The order matters: a service that has not initialized is reported as locked without being
    // asked about its unlock.
    return _missions.IsInitialized() && _missions.IsUnlocked();
}

bool DailyMissionsStatus::HasUnseenUnlock() const {
    return _missions.HasUnseenUnlock();
}

bool DailyMissionsStatus::HasUnclaimedRewards() const {
    return _missions.HasUnclaimedRewards();
}

platform::CallbackList<>& DailyMissionsStatus::OnMissionsChanged() {
    return _missions.OnMissionsChanged();
}

} // namespace stopgo::ui
