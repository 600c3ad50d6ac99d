#pragma once

#include "ui/base/BaseScreen.h"

namespace stopgo::test {

// A screen standing in for the ones the next screens bring: whether it wants the tab bar and the
// currency panel is set when it is built, and it counts its shows and hides.
class TestScreen final : public ui::BaseScreen {
public:
    TestScreen(bool showTabBar, bool showCurrencyPanel)
        : _showTabBar(showTabBar), _showCurrencyPanel(showCurrencyPanel) {}

    bool ShowTabBar() const override { return _showTabBar; }
    bool ShowCurrencyPanel() const override { return _showCurrencyPanel; }
    void Show() override {
        BaseScreen::Show();
        ++shows;
    }
    void Hide() override {
        BaseScreen::Hide();
        ++hides;
    }

    int shows = 0;
    int hides = 0;

private:
    bool _showTabBar;
    bool _showCurrencyPanel;
};

} // namespace stopgo::test
