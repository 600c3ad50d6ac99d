#pragma once

#include "platform/rx/Subscription.h"
#include "ui/badges/NotificationView.h"

namespace stopgo::ui {

class IDailyMissionsStatus;

// Shown while daily missions are open and hold an unseen unlock or an unclaimed reward. Follows the
// missions' changes and every finished normal level for its whole life, hidden or not.
class DailyMissionsNotificationView final : public NotificationView {
public:
    using NotificationView::NotificationView;

    void InjectDependencies(platform::di::Scope& scope) override;
    // Moves its handler to the new service's changes.
    void Construct(IDailyMissionsStatus& missions);

protected:
    bool CheckState() const override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    IDailyMissionsStatus* _missions = nullptr;
    platform::Subscription _missionsChanged;
    platform::Subscription _levelFinished;
};

} // namespace stopgo::ui
