/*
 * Runs a camera fade frame by frame in a headless game and compares its alpha with what ScreenFade
 * draws. A fade-in goes from clear to the given colour and a fade-out goes back to clear, each
 * calling its action at the end.
 */
#include "ui/fades/FadeCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScreenFade.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::platform;
using ui::FadeCamera;

namespace {

class FadeCameraTest : public testing::Test {
protected:
    test::HeadlessGame game;
    // Declared after game, because the camera object has to be created once the headless game
    // exists.
    FadeCamera& fade = GameObject::Create("Camera").AddComponent<FadeCamera>();
};

} // namespace

TEST_F(FadeCameraTest, AFadeInCoversTheScreenInTheGivenColourAndRunsItsActionAtTheEnd) {
    EXPECT_EQ(FadeCamera::Instance(), &fade);
    int done = 0;
    fade.FadeIn(0.5f, glm::vec4(0.1f, 0.2f, 0.3f, 1.f), [&done] { ++done; });
    game.Step();
    EXPECT_FALSE(ScreenFade::IsVisible()) << "alpha 0 at the start draws nothing";
    game.Step(15);
    EXPECT_GT(fade.Alpha(), 0.05f);
    EXPECT_TRUE(ScreenFade::IsVisible());
    game.Step(20);
    // The 1 + 15 + 20 steps outlast the 0.5 s fade. Counting the calls, instead of setting a flag,
    // would also catch an action that runs twice.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1.f);
    EXPECT_EQ(ScreenFade::Color(), glm::vec4(0.1f, 0.2f, 0.3f, 1.f));
}

TEST_F(FadeCameraTest, AFadeOutClearsTheScreenAndDrawsNothingOnceTheAlphaReachesZero) {
    fade.SetUseCurveForAlpha(true);
    int done = 0;
    fade.FadeOut(0.5f, [&done] { ++done; });
    game.Step();
    EXPECT_TRUE(ScreenFade::IsVisible());
    EXPECT_NEAR(ScreenFade::Color().w, 1.f, 0.05f) << "the curve sets the alpha";
    game.Step(35);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(fade.Alpha(), 0.f);
    EXPECT_FALSE(fade.DrawnColor().has_value());
    EXPECT_FALSE(ScreenFade::IsVisible());
}
