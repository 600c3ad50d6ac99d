/*
 * Sets the height of the banner's backdrop once, at start. The banner height comes from the
 * screen's diagonal and dpi, is joined with the bottom safe-area inset in pixels, and is converted
 * to canvas units last. The root view must be injected before Start, or the backdrop keeps its
 * size.
 */
#include "ui/ads/BannerTransform.h"

#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/ui/RectTransform.h"
#include "ui/ads/BannerSizeCalculator.h"
#include "ui/roots/UIRootView.h"

#include <cmath>

namespace stopgo::ui {

namespace {
constexpr double kTabletDiagonalInches = 6.5;
constexpr float kPhoneHeightDp = 50.f;
constexpr float kTabletHeightDp = 90.f;
} // namespace

BannerTransform::BannerTransform(platform::RectTransform& bannerBack) : _bannerBack(&bannerBack) {}

void BannerTransform::Construct(UIRootView& uiRootView) {
    _uiRootView = &uiRootView;
}

void BannerTransform::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &BannerTransform::Construct);
}

int BannerTransform::BannerHeightPixels(int screenWidth, int screenHeight, float dpi) {
    const double w = screenWidth / static_cast<double>(dpi);
    const double h = screenHeight / static_cast<double>(dpi);
    // Exactly 6.5 inches still counts as a phone.
    const float heightDp =
        std::sqrt(w * w + h * h) > kTabletDiagonalInches ? kTabletHeightDp : kPhoneHeightDp;
    return static_cast<int>(std::floor(heightDp * dpi / 160.f));
}

void BannerTransform::Start() {
    auto* back = _bannerBack.Get();
    if (!back || !_uiRootView) {
        return;
    }
    const float dpi = BannerSizeCalculator::Dpi();
    const int banner =
        BannerHeightPixels(platform::Device::ScreenWidth(), platform::Device::ScreenHeight(), dpi);
    // The banner sits on the bottom edge, so the backdrop covers the bottom inset, not the top one.
    const float pixels = platform::Device::SafeArea().Y + static_cast<float>(banner) + 1.f;
    const glm::vec2 size = back->SizeDelta();
    // With an inset of 34, a banner of 150 and the extra pixel, 185 pixels at scale factor 2 give
    // a height of 92.5.
    back->SetSizeDelta({size.x, BannerSizeCalculator::PixelsToCanvasUnits(_uiRootView->Canvas(), pixels)});
}

} // namespace stopgo::ui
