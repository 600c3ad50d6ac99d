#pragma once

#include "platform/scene/Component.h"
#include "types/EScreenType.h"

namespace stopgo::ui {

// The base of every screen: made once per type by the screens factory and afterwards only shown
// and hidden. A screen says whether the tab bar and the currency panel go with it.
class BaseScreen : public platform::Component {
public:
    types::EScreenType ScreenType() const { return _screenType; }
    bool IsVisible() const { return _isVisible; }

    virtual bool ShowTabBar() const { return false; }
    virtual bool ShowCurrencyPanel() const { return false; }
    // Overrides call the base first: it activates the screen's object.
    virtual void Show();
    virtual void Hide();

    // The factory's, once, right after the screen is built.
    void SetScreenType(types::EScreenType type) { _screenType = type; }

private:
    types::EScreenType _screenType = types::EScreenType::Unknown;
    bool _isVisible = false;
};

} // namespace stopgo::ui
