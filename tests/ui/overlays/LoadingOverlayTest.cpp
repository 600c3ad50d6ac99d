/*
 * Checks the loading overlay through its service: showing starts a bar that fills over a nominal
 * time, and hiding completes the bar before the overlay goes away and the caller's action runs.
 * The figures fit a nominal time of 9 s, as 4.5 s gives half a bar. A nearly full bar is finished
 * inside the hide call, while an emptier one takes one more second of game time.
 */
#include "ui/overlays/LoadingOverlay.h"
#include "frame/services/ILoadingOverlayService.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/overlays/LoadingOverlayService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

using namespace stopgo;
using stopgo::test::UiTestGame;

namespace {

class LoadingOverlayTest : public testing::Test {
protected:
    UiTestGame ui;
    ui::LoadingOverlayService& service = ui.Root().Resolve<ui::LoadingOverlayService>();
    int hides = 0;

    ui::LoadingOverlay& ShowAndRunTo(float seconds) {
        service.ShowOverlay();
        ui.StepSeconds(seconds);
        // Overlay() is null until the first show, so ShowOverlay has to come before this
        // dereference.
        return *service.Overlay();
    }
};

} // namespace

TEST_F(LoadingOverlayTest, TheBarCreepsOverTheNominalLoadTimeAndStaysFull) {
    EXPECT_EQ(&ui.Root().Resolve<frame::ILoadingOverlayService>(), &service);
    ui::LoadingOverlay& overlay = ShowAndRunTo(0.f);
    EXPECT_FALSE(service.IsOverlayHidden());
    EXPECT_TRUE(overlay.GetGameObject().ActiveInHierarchy());
    EXPECT_LT(overlay.Progress(), 0.01f);
    ui.StepSeconds(4.5f);
    EXPECT_NEAR(overlay.Progress(), 0.5f, 0.01f);
    // 4.5 s and 6 s make 10.5 s, past the 9 s, so the progress must stop at 1 and not run beyond
    // it.
    ui.StepSeconds(6.f);
    EXPECT_FLOAT_EQ(overlay.Progress(), 1.f);
    EXPECT_FALSE(service.IsOverlayHidden()) << "a full bar alone does not hide it";
}

TEST_F(LoadingOverlayTest, HidingANearlyFullBarFinishesWithinTheCall) {
    // 8.7 s of 9 s is about 0.967, enough for the hide to finish without another frame.
    ui::LoadingOverlay& overlay = ShowAndRunTo(8.7f);
    ASSERT_GE(overlay.Progress(), 0.95f);
    service.HideOverlay([&] {
        EXPECT_TRUE(service.IsOverlayHidden()) << "it already counts as hidden when the action runs";
        ++hides;
    });
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(overlay.GetGameObject().ActiveSelf());
}

TEST_F(LoadingOverlayTest, HidingAtAThirdFillsForOneSecondOfGameTimeThenRunsOnlyTheLatestActionOnce) {
    ui::LoadingOverlay& overlay = ShowAndRunTo(2.7f);
    ASSERT_NEAR(overlay.Progress(), 0.3f, 0.01f);
    int replaced = 0;
    service.HideOverlay([&] { ++replaced; });
    ui.StepSeconds(0.5f);
    // The remaining 0.7 is spread over one second, so half a second adds 0.35 to the 0.3 already
    // reached.
    EXPECT_NEAR(overlay.Progress(), 0.65f, 0.03f);
    // Replaces the pending action without restarting the fill: the end is still timed from the
    // first hide call.
    service.HideOverlay([&] { ++hides; });
    platform::Time::SetTimeScale(0.f);
    ui.StepSeconds(3.f);
    EXPECT_FALSE(service.IsOverlayHidden()) << "the fill counts game time";
    platform::Time::SetTimeScale(1.f);
    // 0.5 s and 0.45 s of running time make 0.95 s, just short of the end; the next 0.1 s passes
    // it. The 3 s at time scale 0 add nothing.
    ui.StepSeconds(0.45f);
    EXPECT_FALSE(service.IsOverlayHidden());
    ui.StepSeconds(0.1f);
    EXPECT_TRUE(service.IsOverlayHidden());
    EXPECT_FALSE(overlay.GetGameObject().ActiveSelf());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(replaced, 0);
    ui.StepSeconds(1.f);
    EXPECT_EQ(hides, 1);
}

TEST_F(LoadingOverlayTest, HidingBeforeAnyShowDoesNothing) {
    EXPECT_TRUE(service.IsOverlayHidden());
    service.HideOverlay([&] { ++hides; });
    ui.StepSeconds(2.f);
    // The action is dropped, not kept for a later show.
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(service.Overlay(), nullptr);
}

TEST_F(LoadingOverlayTest, TheOverlaySurvivesASceneLoadAsTheOneOverlayOfTheRun) {
    ui::LoadingOverlay& overlay = ShowAndRunTo(0.1f);
    platform::SceneManager::RegisterScene("Other", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Other");
    ui.Step(2);
    ASSERT_EQ(service.Overlay(), &overlay);
    EXPECT_TRUE(overlay.GetGameObject().ActiveInHierarchy());
    service.ShowOverlay();
    EXPECT_EQ(service.Overlay(), &overlay) << "one overlay object for the whole run";
}
