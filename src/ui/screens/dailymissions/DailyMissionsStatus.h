#pragma once

#include "platform/rx/Subscription.h"
#include "ui/badges/IDailyMissionsStatus.h"

namespace stopgo::features {
class DailyMissionsService;
}

namespace stopgo::ui {

// The daily missions as the tab bar and the badge see them. A feature that could not start (no
// settings) stays locked.
class DailyMissionsStatus final : public IDailyMissionsStatus {
public:
    explicit DailyMissionsStatus(features::DailyMissionsService& missions);

    bool IsUnlocked() const override;
    bool HasUnseenUnlock() const override;
    bool HasUnclaimedRewards() const override;
    platform::CallbackList<>& OnMissionsChanged() override;

private:
    features::DailyMissionsService& _missions;
};

} // namespace stopgo::ui
