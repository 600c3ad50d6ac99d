/*
 * Turns screen changes, finished levels and tab clicks into the state of the tabs. Awake hooks
 * these event sources to UpdateItems, UpdateNotifications and OnItemClick, which work from
 * _currentScreen and a lock that is asked for anew each time. A click on an open tab just requests
 * its screen; the selection moves once the UI service reports that screen as shown. Construct has
 * to run before Awake, which otherwise leaves out the screen subscription.
 */
#include "ui/tabbar/TabBarView.h"

#include "frame/hub/Hub.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "ui/badges/IDailyMissionsStatus.h"
#include "ui/badges/NotificationView.h"
#include "ui/service/UIService.h"
#include "ui/tabbar/TabBarItem.h"
#include "ui/widgets/ErrorMessageView.h"

#include <string>

namespace stopgo::ui {

using namespace platform;
using types::EScreenType;

TabBarView::TabBarView(std::vector<TabBarItem*> items, std::vector<NotificationView*> notifications,
                       ErrorMessageView* lockedMessageView)
    : _lockedMessageView(lockedMessageView) {
    for (auto* item : items) {
        _items.emplace_back(item);
    }
    for (auto* view : notifications) {
        _notifications.emplace_back(view);
    }
}

void TabBarView::InjectDependencies(di::Scope& scope) {
    Construct(scope.Resolve<UIService>(), scope.TryResolve<IDailyMissionsStatus>());
}

void TabBarView::Construct(UIService& uiService, IDailyMissionsStatus* dailyMissions) {
    _uiService = &uiService;
    _dailyMissions = dailyMissions;
}

// Swaps the three characters of the placeholder, found at index 15, for the level number. The
// placeholder has to stay in the text: without it find gives npos and replace throws.
std::string TabBarView::LockedMessage() {
    std::string text = kLockedMessage;
    text.replace(text.find("{0}"), 3, std::to_string(kLevelToUnlockDailyMissions));
    return text;
}

void TabBarView::Awake() {
    for (auto& ref : _items) {
        if (auto* item = ref.Get()) {
            _subscriptions += item->OnClick().Add([this](TabBarItem& clicked) { OnItemClick(clicked); });
        }
    }
    if (_uiService) {
        _subscriptions +=
            _uiService->OnScreenShowed().Add([this](EScreenType type) { OnScreenShowed(type); });
    }
    // A finished normal level may open the daily missions.
    _subscriptions += frame::Data::Hub::NormalLevelFinish.Subscribe([this] { UpdateItems(); });
}

void TabBarView::Show() {
    GetGameObject().SetActive(true);
    if (_uiService) {
        _currentScreen = _uiService->CurrentScreenType();
    }
    UpdateItems();
    UpdateNotifications();
}

void TabBarView::Hide() {
    GetGameObject().SetActive(false);
}

void TabBarView::OnScreenShowed(EScreenType type) {
    // Stored first, because UpdateItems compares each tab's screen with it.
    _currentScreen = type;
    UpdateItems();
    UpdateNotifications();
}

bool TabBarView::IsLocked(const TabBarItem& item) const {
    if (item.ScreenType() != EScreenType::DailyMissionsScreen) {
        return false;
    }
    return !_dailyMissions || !_dailyMissions->IsUnlocked();
}

TabBarItem* TabBarView::ItemFor(EScreenType type) const {
    for (const auto& ref : _items) {
        if (auto* item = ref.Get(); item && item->ScreenType() == type) {
            return item;
        }
    }
    return nullptr;
}

// Lock and selection are set independently: a locked tab still becomes selected or active
// according to its screen.
void TabBarView::UpdateItems() {
    for (auto& ref : _items) {
        auto* item = ref.Get();
        if (!item) {
            continue;
        }
        item->SetLocked(IsLocked(*item));
        if (item->ScreenType() == _currentScreen) {
            item->SetSelected();
        } else {
            item->SetActive();
        }
    }
}

void TabBarView::UpdateNotifications() {
    for (auto& ref : _notifications) {
        if (auto* view = ref.Get()) {
            view->UpdateState();
        }
    }
}

// Asks IsLocked again instead of relying on what the tab last displayed. A locked tab ends here
// with the toast; an open one is ignored if its screen is unknown or already current.
void TabBarView::OnItemClick(TabBarItem& item) {
    if (IsLocked(item)) {
        item.SetLocked(true);
        if (auto* toast = _lockedMessageView.Get()) {
            toast->Show(LockedMessage());
        }
        return;
    }
    if (_uiService && item.ScreenType() != EScreenType::Unknown && item.ScreenType() != _currentScreen) {
        _uiService->ShowScreen(item.ScreenType());
    }
}

} // namespace stopgo::ui
