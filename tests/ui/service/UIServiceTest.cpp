/*
 * Pins how the UI service changes screens: which object is shown, which events are raised and in
 * what order, and what follows the current screen, namely the input gate, the tab bar and the
 * currency panel. Test screens that count their shows and hides stand behind the screen types. The
 * fixture writes the closed and showed events into one list as text, so a test can compare the
 * whole sequence.
 */
#include "ui/service/UIService.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/services/IUIService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "ui/base/BasePopup.h"
#include "ui/composition/UITemplates.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/support/TestScreen.h"
#include "ui/support/UiTestGame.h"
#include "ui/tabbar/TabBarView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using stopgo::test::TestScreen;
using stopgo::test::UiTestGame;
using types::EPopupType;
using types::EScreenType;

namespace {

class UIServiceTest : public testing::Test {
protected:
    UiTestGame ui;
    std::vector<std::string> events;
    platform::SubscriptionBag subscriptions;

    void SetUp() override {
        subscriptions += Ui().OnScreenClosed().Add(
            [this](EScreenType type) { events.push_back("closed " + std::string(types::NameOf(type))); });
        subscriptions += Ui().OnScreenShowed().Add(
            [this](EScreenType type) { events.push_back("showed " + std::string(types::NameOf(type))); });
    }
    ui::UIService& Ui() { return ui.Ui(); }
    // Gives null when the service refuses the screen, which lets a test tell a refused change from
    // a made one.
    TestScreen* Show(EScreenType type) { return dynamic_cast<TestScreen*>(Ui().ShowScreenAndGet(type)); }
    bool TabBarShown() {
        // Inactive objects are searched too, so a bar that exists but is hidden is found and then
        // judged by its active flag. A bar that was never made counts as not shown.
        auto* bar = platform::SceneManager::FindObjectOfType<ui::TabBarView>(true);
        return bar && bar->GetGameObject().ActiveSelf();
    }
    bool CurrencyPanelShown() {
        auto* panel = platform::SceneManager::FindObjectOfType<ui::CurrencyPanel>(true);
        return panel && panel->GetGameObject().ActiveSelf();
    }
};

} // namespace

TEST_F(UIServiceTest, TheFirstScreenRaisesOnlyShowedAndEveryLaterOneClosedThenShowed) {
    std::vector<EScreenType> shownAnywhere;
    // This hook is reached without a service instance and reports only shown screens, so it is
    // recorded apart from the fixture's list.
    auto runnerHook =
        ui::UIService::ScreenShown().Add([&](EScreenType type) { shownAnywhere.push_back(type); });
    // Before the first screen there is nothing to close, which is why that screen raises no closed
    // event.
    EXPECT_EQ(Ui().CurrentScreenType(), EScreenType::Unknown);

    TestScreen* lobby = Show(EScreenType::LobbyScreen);
    TestScreen* shop = Show(EScreenType::SkinShopScreen);

    EXPECT_EQ(events, (std::vector<std::string>{"showed LobbyScreen", "closed LobbyScreen",
                                                "showed SkinShopScreen"}));
    EXPECT_EQ(shownAnywhere,
              (std::vector<EScreenType>{EScreenType::LobbyScreen, EScreenType::SkinShopScreen}));
    ASSERT_TRUE(lobby && shop);
    EXPECT_FALSE(lobby->IsVisible());
    EXPECT_FALSE(lobby->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_EQ(shop->ScreenType(), EScreenType::SkinShopScreen);
    EXPECT_EQ(Ui().CurrentScreenType(), EScreenType::SkinShopScreen);
    EXPECT_EQ(Ui().CurrentScreen(), shop);
    EXPECT_EQ(shop->GetGameObject().Name(), "SkinShopScreen") << "screens are found by their type's name";
}

TEST_F(UIServiceTest, ShowingTheCurrentScreenAgainHidesAndShowsTheSameObjectWithBothEvents) {
    std::vector<EScreenType> changes;
    auto runnerHook = ui::UIService::ScreenShown().Add([&](EScreenType type) { changes.push_back(type); });
    TestScreen* first = Show(EScreenType::LobbyScreen);
    TestScreen* again = Show(EScreenType::LobbyScreen);
    // The two channels differ here: the service raises closed and showed again, while the hook
    // stays silent because the type hasn't changed.
    EXPECT_EQ(changes, std::vector<EScreenType>{EScreenType::LobbyScreen})
        << "the runner's status line comes once per change of screen";

    EXPECT_EQ(first, again) << "each screen is made once";
    // The second showing really hides the screen first: two shows and one hide on one object.
    EXPECT_EQ(again->hides, 1);
    EXPECT_EQ(again->shows, 2);
    EXPECT_TRUE(again->IsVisible());
    EXPECT_EQ(events,
              (std::vector<std::string>{"showed LobbyScreen", "closed LobbyScreen", "showed LobbyScreen"}));
}

TEST_F(UIServiceTest, TheGameInputGateIsOpenExactlyWhileTheInGameScreenIsCurrent) {
    ui.RegisterTestPopup(EPopupType::SettingsPopup, 0.f, 0.f);
    Show(EScreenType::InGameScreen);
    EXPECT_TRUE(frame::UIRuntimeData::GameUIEnabled());
    Ui().ShowPopup(EPopupType::SettingsPopup, {});
    EXPECT_TRUE(frame::UIRuntimeData::GameUIEnabled()) << "a popup does not replace the screen";
    for (EScreenType other :
         {EScreenType::LobbyScreen, EScreenType::LevelCompleteScreen, EScreenType::MapScreen}) {
        // Goes back to the in-game screen in each round, so the closed gate is due to the screen
        // shown next and not left over from the round before.
        Show(EScreenType::InGameScreen);
        Show(other);
        EXPECT_FALSE(frame::UIRuntimeData::GameUIEnabled()) << types::NameOf(other);
    }
    // Sets the type without showing a screen. The gate must follow here as well, since the map was
    // the last screen shown.
    Ui().SetCurrentScreenType(EScreenType::InGameScreen);
    EXPECT_TRUE(frame::UIRuntimeData::GameUIEnabled());
    EXPECT_EQ(Ui().CurrentScreenType(), EScreenType::InGameScreen);
}

TEST_F(UIServiceTest, TheTabBarAndCurrencyPanelGoWithTheScreensThatWantThem) {
    struct Case {
        EScreenType screen;
        bool tabBar;
        bool currency;
    };
    // The screens are shown one after another in one game, so the bars also have to go and come
    // back. The rows cover all four combinations of the two.
    for (const Case& c :
         {Case{EScreenType::LobbyScreen, true, true}, Case{EScreenType::InGameScreen, false, false},
          Case{EScreenType::SpecialLevelsScreen, true, false},
          Case{EScreenType::LevelCompleteScreen, false, true}, Case{EScreenType::SkinShopScreen, true, true},
          Case{EScreenType::MapScreen, false, false}}) {
        Show(c.screen);
        EXPECT_EQ(TabBarShown(), c.tabBar) << types::NameOf(c.screen);
        EXPECT_EQ(CurrencyPanelShown(), c.currency) << types::NameOf(c.screen);
    }
    // Three of the six screens want each bar, yet only one of each may exist: it is switched on
    // and off, not made again.
    EXPECT_EQ(platform::SceneManager::FindObjectsOfType<ui::TabBarView>(true).size(), 1u);
    EXPECT_EQ(platform::SceneManager::FindObjectsOfType<ui::CurrencyPanel>(true).size(), 1u);
}

TEST_F(UIServiceTest, AScreenWithoutATemplateIsLoggedAndTheCurrentScreenStaysWithItsBars) {
    TestScreen* lobby = Show(EScreenType::LobbyScreen);
    ASSERT_NE(lobby, nullptr);
    // Drops the lobby's own event, so the empty list at the end speaks for the refused changes
    // alone.
    events.clear();
    EXPECT_EQ(Ui().ShowScreenAndGet(EScreenType::RainbowWheelScreen), nullptr);
    // The second request goes through the call that returns nothing, and it must be refused and
    // logged just like the first.
    Ui().ShowScreen(EScreenType::RainbowWheelScreen);

    EXPECT_EQ(Ui().CurrentScreenType(), EScreenType::LobbyScreen);
    EXPECT_EQ(Ui().CurrentScreen(), lobby);
    EXPECT_TRUE(lobby->GetGameObject().ActiveSelf());
    EXPECT_TRUE(TabBarShown());
    EXPECT_TRUE(CurrencyPanelShown());
    EXPECT_TRUE(events.empty());
    int reports = 0;
    // Counts only the lines that name the refused screen, so other errors can't make up the
    // number.
    for (const auto& line : ui.Errors()) {
        reports += line.find("RainbowWheelScreen") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(reports, 2) << "each refused change is logged";
}

TEST_F(UIServiceTest, AChangeMadeInsideOnScreenClosedRunsWholeBeforeTheOuterShowedEvent) {
    Show(EScreenType::LobbyScreen);
    bool nested = false;
    auto nestedChange = Ui().OnScreenClosed().Add([&](EScreenType closed) {
        // The flag limits the nested change to one, so the listener can't start another if the
        // lobby is closed again.
        if (closed == EScreenType::LobbyScreen && !nested) {
            nested = true;
            Ui().ShowScreen(EScreenType::InGameScreen);
        }
    });
    events.clear();
    Show(EScreenType::SkinShopScreen);

    // The nested change closes the skin shop, so the shop is already current when the lobby's
    // closed event is raised. The outer showed event comes last of all.
    EXPECT_EQ(events, (std::vector<std::string>{"closed LobbyScreen", "closed SkinShopScreen",
                                                "showed InGameScreen", "showed SkinShopScreen"}));
    // The last event names the skin shop although the in-game screen is current, so a listener
    // that needs the current screen has to ask the service for it.
    EXPECT_EQ(Ui().CurrentScreenType(), EScreenType::InGameScreen);
}
