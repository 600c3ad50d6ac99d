/*
 * Converts the ad SDK's banner height from density-independent points to screen pixels and then to
 * canvas units. Each step builds on the one before, and all of them share the dpi fallback.
 */
#include "ui/ads/BannerSizeCalculator.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/ui/Canvas.h"

#include <string>

namespace stopgo::ui {

float BannerSizeCalculator::Dpi() {
    const float dpi = platform::Device::Dpi();
    if (dpi > 0.f) {
        return dpi;
    }
    // The flag is static, so the warning appears once per run however often layouts ask for the
    // dpi.
    static bool logged = false;
    if (!logged) {
        logged = true;
        platform::Log::Warning("[BannerSizeCalculator] the device reports a dpi of " + std::to_string(dpi) +
                               "; sizing the banner for " + std::to_string(static_cast<int>(kDefaultDpi)));
    }
    return kDefaultDpi;
}

float BannerSizeCalculator::GetBannerHeightInDP() {
    return platform::AdMediationSdk::Instance().AdaptiveBannerHeightDp();
}

// At 320 dpi the scale is 2, so a 50-point banner takes 100 pixels.
float BannerSizeCalculator::GetDPToPixelScale() {
    return Dpi() / 160.f;
}

float BannerSizeCalculator::GetBannerHeightInPixels() {
    return GetBannerHeightInDP() * GetDPToPixelScale();
}

float BannerSizeCalculator::GetBannerHeightInCanvasUnits(const platform::Canvas& canvas) {
    return PixelsToCanvasUnits(canvas, GetBannerHeightInPixels());
}

float BannerSizeCalculator::PixelsToCanvasUnits(const platform::Canvas& canvas, float pixels) {
    const float scale = canvas.ScaleFactor();
    // A canvas without a positive scale factor gets the pixel count unchanged, which avoids a
    // division by zero.
    return scale > 0.f ? pixels / scale : pixels;
}

} // namespace stopgo::ui
