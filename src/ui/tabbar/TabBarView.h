#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "types/EScreenType.h"

#include <string>
#include <vector>

namespace stopgo::ui {

class ErrorMessageView;
class IDailyMissionsStatus;
class NotificationView;
class TabBarItem;
class UIService;

// The bottom bar that switches between the lobby and its feature screens. It follows every screen
// change (also while hidden) to select the current tab, and refreshes its badges then. The
// daily-missions tab stays locked until daily missions open; tapping it then shows a toast.
class TabBarView final : public platform::Component {
public:
    static constexpr int kLevelToUnlockDailyMissions = 2;
    static constexpr const char* kLockedMessage = "Complete level {0} to unlock";

    // lockedMessageView may be null (no toast).
    TabBarView(std::vector<TabBarItem*> items, std::vector<NotificationView*> notifications,
               ErrorMessageView* lockedMessageView);

    void InjectDependencies(platform::di::Scope& scope) override;
    // dailyMissions may be null: the daily-missions tab is then locked.
    void Construct(UIService& uiService, IDailyMissionsStatus* dailyMissions);

    void Show();
    void Hide();

    bool IsLocked(const TabBarItem& item) const;
    // The tab that opens that screen, or null.
    TabBarItem* ItemFor(types::EScreenType type) const;
    // "Complete level 2 to unlock".
    static std::string LockedMessage();

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.DisposeAll(); }

private:
    void OnScreenShowed(types::EScreenType type);
    void OnItemClick(TabBarItem& item);
    void UpdateItems();
    void UpdateNotifications();

    std::vector<platform::Ref<TabBarItem>> _items;
    std::vector<platform::Ref<NotificationView>> _notifications;
    platform::Ref<ErrorMessageView> _lockedMessageView;
    UIService* _uiService = nullptr;
    IDailyMissionsStatus* _dailyMissions = nullptr;
    types::EScreenType _currentScreen = types::EScreenType::Unknown;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui
