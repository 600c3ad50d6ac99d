/*
 * Switches the current screen, opens popups and keeps the tab bar and currency panel in step with
 * the screen. The four factories make or find the objects; this class remembers only the current
 * screen, its type and whether one was ever shown. A change runs in a fixed order: get the new
 * screen, hide the old one, store the new state, show, set up the bars, then raise events, so
 * listeners find everything settled.
 */
#include "ui/service/UIService.h"

#include "frame/runtime/UIRuntimeData.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "ui/base/BasePopup.h"
#include "ui/base/BaseScreen.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/factories/CurrencyPanelFactory.h"
#include "ui/factories/PopupsFactory.h"
#include "ui/factories/ScreensFactory.h"
#include "ui/factories/TabBarFactory.h"
#include "ui/tabbar/TabBarView.h"

#include <string>
#include <utility>

namespace stopgo::ui {

using types::EScreenType;

UIService::UIService(ScreensFactory& screensFactory, PopupsFactory& popupsFactory,
                     TabBarFactory& tabBarFactory, CurrencyPanelFactory& currencyPanelFactory)
    : _screensFactory(screensFactory), _popupsFactory(popupsFactory), _tabBarFactory(tabBarFactory),
      _currencyPanelFactory(currencyPanelFactory) {}

// The list is created on first use and shared by all instances. The reset hook clears it instead
// of replacing it, so references already handed out stay valid.
platform::CallbackList<EScreenType>& UIService::ScreenShown() {
    static platform::CallbackList<EScreenType> shown;
    static platform::StaticResetHook reset{[] { ScreenShown().Clear(); }};
    return shown;
}

platform::CallbackList<types::EPopupType>& UIService::PopupShown() {
    static platform::CallbackList<types::EPopupType> shown;
    static platform::StaticResetHook reset{[] { PopupShown().Clear(); }};
    return shown;
}

void UIService::ShowScreen(EScreenType type) {
    ShowScreenAndGet(type);
}

BaseScreen* UIService::ShowScreenAndGet(EScreenType type) {
    // Made before anything changes: a type that has no screen yet must not leave the player on an
    // empty canvas with no tab bar to tap their way back.
    BaseScreen* screen = _screensFactory.GetOrCreateScreen(type);
    if (!screen) {
        platform::Log::Error("[UIService] there is no " + std::string(types::NameOf(type)) +
                             " to show; staying on " + std::string(types::NameOf(_currentScreenType)));
        return nullptr;
    }
    // The old state is copied out before it is overwritten, because the closed event below needs
    // the old type. The flag is kept apart from the reference, so that event is raised even if the
    // old screen's reference has become null.
    const bool hadScreen = std::exchange(_hasScreen, true);
    const EScreenType oldType = _currentScreenType;
    BaseScreen* old = _currentScreen.Get();
    // Showing the current screen again still hides and shows it and raises the instance events;
    // only the class-level ScreenShown is skipped.
    const bool changed = !hadScreen || old != screen;
    if (old) {
        old->Hide();
    }
    // Type and reference are stored before Show, so code run by the screen's Show already sees the
    // new state. The two set-up calls below read _currentScreen and would otherwise follow the old
    // screen.
    SetCurrentScreenType(type);
    _currentScreen = platform::Ref<BaseScreen>(screen);
    screen->Show();
    SetUpTabBar();
    SetUpCurrencyPanel();
    // Listeners may change the screen again; this call still raises its own events afterwards.
    if (hadScreen) {
        _onScreenClosed.Invoke(oldType);
    }
    _onScreenShowed.Invoke(type);
    if (changed) {
        ScreenShown().Invoke(type);
    }
    return screen;
}

// Runs after each screen change. The bar is fetched even when the screen wants it hidden, and
// without a bar the screen change still goes through.
void UIService::SetUpTabBar() {
    auto* tabBar = _tabBarFactory.GetOrCreateTabBar();
    if (!tabBar) {
        return;
    }
    const auto* screen = _currentScreen.Get();
    if (screen && screen->ShowTabBar()) {
        tabBar->Show();
    } else {
        tabBar->Hide();
    }
}

void UIService::SetUpCurrencyPanel() {
    auto* panel = _currencyPanelFactory.GetOrCreateCurrencyPanel();
    if (!panel) {
        return;
    }
    const auto* screen = _currentScreen.Get();
    if (screen && screen->ShowCurrencyPanel()) {
        panel->Show();
    } else {
        panel->Hide();
    }
}

// Called on its own, this also changes which type the next ShowScreen reports as closed, since
// that is read from _currentScreenType.
void UIService::SetCurrentScreenType(EScreenType type) {
    _currentScreenType = type;
    frame::UIRuntimeData::SetGameUIEnabled(type == EScreenType::InGameScreen);
}

void UIService::ShowPopup(types::EPopupType type, std::function<void()> onClose) {
    ShowPopupAndGet(type, std::move(onClose));
}

BasePopup* UIService::ShowPopupAndGet(types::EPopupType type, std::function<void()> onClose) {
    BasePopup* popup = _popupsFactory.GetOrCreatePopup(type);
    if (!popup) {
        platform::Log::Error("[UIService] there is no " + std::string(types::NameOf(type)) +
                             " to open; nothing changes");
        return nullptr;
    }
    // Added only once the popup is known to exist, and before Show, so a popup that closes during
    // its own Show already has the callback.
    popup->AddOnClose(std::move(onClose));
    popup->SetAsLastSibling();
    popup->Show();
    _onPopupShowed.Invoke(type);
    PopupShown().Invoke(type);
    return popup;
}

CurrencyPanel* UIService::GetCurrencyPanel() {
    return _currencyPanelFactory.GetOrCreateCurrencyPanel();
}

BaseScreen* UIService::CurrentScreen() const {
    return _currentScreen.Get();
}

} // namespace stopgo::ui
