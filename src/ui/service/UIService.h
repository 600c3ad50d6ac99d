#pragma once

#include "frame/services/IUIService.h"
#include "platform/rx/CallbackList.h"
#include "platform/scene/Object.h"
#include "types/EPopupType.h"
#include "types/EScreenType.h"

#include <functional>

namespace stopgo::ui {

class BasePopup;
class BaseScreen;
class CurrencyPanel;
class CurrencyPanelFactory;
class PopupsFactory;
class ScreensFactory;
class TabBarFactory;

// The one entry through which the game changes what the player sees. It keeps exactly one current
// screen (no stack: every change names its screen) and opens popups over it. Each change hides the
// old screen, writes UIRuntimeData::GameUIEnabled (true exactly for the in-game screen), shows the
// new one with the tab bar and currency panel it asks for, then raises OnScreenClosed (old type,
// unless it is the first screen) and OnScreenShowed, also when the type was already current.
// A type whose screen or popup cannot be made (no template yet) is logged and changes nothing: the
// current screen keeps its bars and no event is raised.
class UIService final : public frame::IUIService {
public:
    UIService(ScreensFactory& screensFactory, PopupsFactory& popupsFactory, TabBarFactory& tabBarFactory,
              CurrencyPanelFactory& currencyPanelFactory);

    void ShowScreen(types::EScreenType type) override;
    // ShowScreen that hands back the new screen (null when it could not be made, and then nothing
    // changed), for callers that talk to it at once. Transient: do not store.
    BaseScreen* ShowScreenAndGet(types::EScreenType type);

    void ShowPopup(types::EPopupType type, std::function<void()> onClose) override;
    // ShowPopup that hands back the popup (null when it could not be made: nothing opens, no event is
    // raised and onClose never runs).
    BasePopup* ShowPopupAndGet(types::EPopupType type, std::function<void()> onClose);

    types::EScreenType CurrentScreenType() const override { return _currentScreenType; }
    // The current screen object; null before the first screen or when it could not be made.
    BaseScreen* CurrentScreen() const;
    // Stores the type and the input gate without showing or hiding anything.
    void SetCurrentScreenType(types::EScreenType type);
    // The currency panel, created on first use; null when its template is missing.
    CurrencyPanel* GetCurrencyPanel();

    platform::CallbackList<types::EScreenType>& OnScreenShowed() override { return _onScreenShowed; }
    platform::CallbackList<types::EScreenType>& OnScreenClosed() override { return _onScreenClosed; }
    platform::CallbackList<types::EPopupType>& OnPopupShowed() override { return _onPopupShowed; }

    // Class-level: every change of screen by any UIService, after its OnScreenShowed (the runner's
    // status lines); showing the current screen again is no change. Kept across scene reloads;
    // cleared by the class-level reset.
    static platform::CallbackList<types::EScreenType>& ScreenShown();
    // Class-level: every popup that opened, after its OnPopupShowed (the runner's status lines).
    static platform::CallbackList<types::EPopupType>& PopupShown();

private:
    void SetUpTabBar();
    void SetUpCurrencyPanel();

    platform::CallbackList<types::EScreenType> _onScreenShowed;
    platform::CallbackList<types::EScreenType> _onScreenClosed;
    platform::CallbackList<types::EPopupType> _onPopupShowed;
    types::EScreenType _currentScreenType = types::EScreenType::Unknown;
    bool _hasScreen = false; // a screen was shown
    ScreensFactory& _screensFactory;
    PopupsFactory& _popupsFactory;
    TabBarFactory& _tabBarFactory;
    CurrencyPanelFactory& _currencyPanelFactory;
    platform::Ref<BaseScreen> _currentScreen;
};

} // namespace stopgo::ui
