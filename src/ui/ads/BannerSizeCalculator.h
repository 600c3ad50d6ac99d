#pragma once

namespace stopgo::platform {
class Canvas;
}

namespace stopgo::ui {

// The adaptive banner's size as the ad SDK reports it, in the units each layout needs. A device
// that reports no dpi is taken as kDefaultDpi (logged once), so the banner never measures 0.
class BannerSizeCalculator {
public:
    static constexpr float kDefaultDpi = 160.f;

    // The banner's height for the full screen width, in density-independent points.
    static float GetBannerHeightInDP();
    // Pixels per point: dpi / 160.
    static float GetDPToPixelScale();
    static float GetBannerHeightInPixels();
    // The banner's height in the canvas's own units (pixels over its scale factor).
    static float GetBannerHeightInCanvasUnits(const platform::Canvas& canvas);
    // Screen pixels in the canvas's units (the safe-area insets are pixels).
    static float PixelsToCanvasUnits(const platform::Canvas& canvas, float pixels);
    // The device's dpi, or kDefaultDpi when it reports none.
    static float Dpi();
};

} // namespace stopgo::ui
