/*
 * Switches the network on and off through a developer override and watches the internet check
 * drive the waiting screen. While offline the screen covers the game, sets the time scale to 0 and
 * takes the touches; when the network returns, the cover goes and time runs again. The tests also
 * check that the screen is not made before it is needed and that a finger held at the drop is
 * released once.
 */
#include "ui/overlays/WaitingScreen.h"
#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/runtime/UIRuntimeData.h"
#include "gameplay/input/InputController.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPath.h"
#include "ui/overlays/WaitingScreenService.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

using namespace stopgo;
using stopgo::test::UiTestGame;
using types::EScreenType;

namespace {

class WaitingScreenTest : public testing::Test {
protected:
    UiTestGame ui;
    frame::IInternetCheckingService& internet = ui.Root().Resolve<frame::IInternetCheckingService>();
    ui::WaitingScreenService& waiting = ui.Root().Resolve<ui::WaitingScreenService>();

    static void SetReachable(bool reachable) {
        platform::DevSettings::SetOverride("network", "reachable", reachable);
    }
    // The screen is made on first need, so a null pointer counts as not covered.
    bool Covered() const { return waiting.Screen() && waiting.Screen()->GetGameObject().ActiveInHierarchy(); }
};

} // namespace

TEST_F(WaitingScreenTest, ALostNetworkCoversTheGameStopsTimeAndSwallowsTouchesUntilItReturns) {
    ui.Ui().ShowScreen(EScreenType::LobbyScreen);
    auto& button = platform::UiPath::Find("LobbyScreen/Button")->AddComponent<platform::Button>();
    int clicks = 0;
    auto clickWatch = button.OnClick().Add([&] { ++clicks; });
    internet.StartChecking();
    ui.Step();
    // Later taps go to this position and not to a path, so whatever lies on top receives them, as
    // with a real touch.
    const glm::vec2 buttonAt = *platform::UiPath::InputPosition("LobbyScreen/Button");
    ui.Game().Tap(buttonAt);
    // Shows that the button works while uncovered; without this, an unchanged count under the
    // waiting screen would prove nothing.
    ASSERT_EQ(clicks, 1);

    SetReachable(false);
    ui.StepSeconds(3.1f);
    EXPECT_FALSE(internet.InternetAvailable());
    EXPECT_TRUE(Covered());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    ui.Game().Tap(buttonAt);
    EXPECT_EQ(clicks, 1) << "the waiting screen takes every touch";
    EXPECT_TRUE(platform::EventSystem::IsPointerOverUI());

    SetReachable(true);
    // Time scale is 0 at this point, so the check has to run on unscaled time or the return would
    // go unnoticed.
    ui.StepSeconds(3.f);
    EXPECT_TRUE(internet.InternetAvailable());
    EXPECT_FALSE(Covered());
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
    ui.Game().Tap(buttonAt);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WaitingScreenTest, StartingOnlineNeverMakesTheScreenNorTouchesTheTimeScale) {
    // A value that neither covering (0) nor uncovering (1) would leave behind, so any write to the
    // time scale is seen.
    platform::Time::SetTimeScale(0.5f);
    internet.StartChecking();
    ui.StepSeconds(4.f);
    EXPECT_EQ(waiting.Screen(), nullptr);
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
}

TEST_F(WaitingScreenTest, StartingOfflineCoversTheGameAtOnce) {
    SetReachable(false);
    internet.StartChecking();
    // No step has run since StartChecking, so the first check must take effect within the call.
    EXPECT_TRUE(Covered());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    auto& rect = platform::RectTransform::Of(waiting.Screen()->GetGameObject());
    ui.Step();
    // Size is in canvas units; the scale factor turns it into pixels before it is compared with
    // the screen.
    const glm::vec2 size = rect.Size() * rect.GetCanvas()->ScaleFactor();
    EXPECT_GE(size.x, 540.f);
    EXPECT_GE(size.y, 960.f);
}

TEST_F(WaitingScreenTest, AFingerHeldWhenTheNetworkDropsCountsAsLiftedOnce) {
    auto& input = platform::GameObject::Create("Input").AddComponent<gameplay::InputController>();
    input.Construct(internet);
    int ups = 0;
    auto upWatch = gameplay::InputController::PointerUp.Subscribe([&] { ++ups; });
    frame::UIRuntimeData::SetGameUIEnabled(true);
    internet.StartChecking();

    waiting.ShowScreen();
    EXPECT_EQ(ups, 0) << "no finger held, nothing to lift";
    waiting.HideScreen();

    ui.Game().Press(ui.Game().ScreenCenter());
    ASSERT_TRUE(gameplay::InputController::PointerDownActive());
    SetReachable(false);
    ui.StepSeconds(3.1f);
    ASSERT_TRUE(Covered());
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(gameplay::InputController::PointerDownActive());
    // The finger really lifts after its release was already reported at the drop; this must not
    // raise a second PointerUp.
    ui.Game().Release();
    ui.Game().Tap(ui.Game().ScreenCenter());
    EXPECT_EQ(ups, 1) << "touches are ignored while offline";
}
