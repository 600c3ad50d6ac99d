/*
 * Covers the banner's height and the room the lobby leaves for it. The height comes from screen
 * size and dpi in pixels, is turned into canvas units, and is added to the bottom inset to lift
 * the lobby's lower part. A changed safe area must reach the layout by the next frame.
 */
#include "ui/ads/BannerTransform.h"
#include "ui/ads/BottomInsetLayoutAdjuster.h"

#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPath.h"
#include "ui/ads/BannerSizeCalculator.h"
#include "ui/roots/UIRootView.h"
#include "ui/screens/ScreensGame.h"

#include <gtest/gtest.h>

using namespace stopgo;
using ui::BannerSizeCalculator;
using ui::BannerTransform;

TEST(BannerTransform, PhonesGet50PointsAndTabletsAbove6Point5Inches90) {
    struct Case {
        int width;
        int height;
        float dpi;
        int pixels;
    };
    // 6.0-inch phone at 440 dpi: 50 x 2.75 = 137.5; 10-inch tablet at 240 dpi: 90 x 1.5 = 135;
    // a diagonal of exactly 6.5 inches is still a phone.
    for (const Case c :
         {Case{1294, 2301, 440.f, 137}, Case{1272, 2035, 240.f, 135}, Case{390, 520, 100.f, 31}}) {
        // The fraction is dropped, not rounded: 137.5 gives 137. The third case measures 650
        // pixels at 100 dpi, so 6.5 inches, and 50 x 0.625 = 31.25 gives 31; counted as a tablet
        // it would give 56.
        EXPECT_EQ(BannerTransform::BannerHeightPixels(c.width, c.height, c.dpi), c.pixels)
            << c.width << "x" << c.height;
    }
}

TEST(BannerLayout, TheLobbyKeepsClearOfTheBannerAndTheBottomInsetWheneverTheSafeAreaChanges) {
    test::ScreensGame game;
    ASSERT_TRUE(game.RunToLobby());
    game.Step();
    auto& canvas = game.Scope().Resolve<ui::UIRootView>().Canvas();
    auto* bottom = platform::UiPath::Find("LobbyScreen/Bottom");
    ASSERT_NE(bottom, nullptr);
    auto& rect = platform::RectTransform::Of(*bottom);
    // Asked from the calculator instead of written as a number, since the result depends on the
    // canvas scale of the test window.
    const float banner = BannerSizeCalculator::GetBannerHeightInCanvasUnits(canvas);
    EXPECT_GT(banner, 0.f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, banner)
        << "no inset: the banner's height alone, loaded or not";

    // A navigation bar of 80 pixels appears while the banner is up: the layout follows at once.
    const int w = platform::Device::ScreenWidth();
    const int h = platform::Device::ScreenHeight();
    // The safe area starts 80 pixels up and is 80 shorter, so its top edge stays where it was and
    // just the bottom inset grows.
    platform::Device::SetSafeArea(
        platform::ScreenRect{0.f, 80.f, static_cast<float>(w), static_cast<float>(h - 80)});
    game.Step();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 80.f / canvas.ScaleFactor() + banner)
        << "pixels in canvas units";
}

TEST(BannerSizeCalculator, ADeviceWithoutADpiGetsTheDefaultInsteadOfANoughtBanner) {
    platform::Device::SetDpi(0.f);
    // 50 points come out as 50 pixels, so the fallback acts like a density of 1. Scaling by the
    // dpi of 0 would give a height of 0.
    EXPECT_FLOAT_EQ(BannerSizeCalculator::GetBannerHeightInPixels(), 50.f);
}
