/*
 * Recomputes a rect's height and position from the bottom inset and the banner's height. Ads
 * service events and a per-frame safe-area comparison all lead to Layout, which does nothing until
 * the root view is injected and while the target is gone.
 */
#include "ui/ads/BottomInsetLayoutAdjuster.h"

#include "frame/services/IAdsService.h"
#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/ui/RectTransform.h"
#include "ui/ads/BannerSizeCalculator.h"
#include "ui/roots/UIRootView.h"

namespace stopgo::ui {

BottomInsetLayoutAdjuster::BottomInsetLayoutAdjuster(const Settings& settings)
    : _target(settings.target), _adjustHeight(settings.adjustHeight), _baseHeight(settings.baseHeight),
      _adjustPosition(settings.adjustPosition), _basePosition(settings.basePosition) {}

void BottomInsetLayoutAdjuster::Construct(UIRootView& uiRootView, frame::IAdsService& adsService) {
    _uiRootView = &uiRootView;
    _adsService = &adsService;
    // Dropping the old subscription first keeps a repeated injection from laying out twice per
    // change. This one lasts until destruction, so banner state changes are followed even while
    // the component is disabled.
    _bannerStateSub.Dispose();
    _bannerStateSub = adsService.SubscribeBannerActive([this](bool) { Layout(); });
}

void BottomInsetLayoutAdjuster::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &BottomInsetLayoutAdjuster::Construct);
}

void BottomInsetLayoutAdjuster::OnEnable() {
    Layout();
    _lastSafeArea = platform::Device::SafeArea();
    if (_adsService) {
        // Load events are followed only while enabled; the Layout call above catches up on loads
        // missed before that.
        _bannerLoadedSub = _adsService->SubscribeBannerLoaded([this] { Layout(); });
    }
}

void BottomInsetLayoutAdjuster::OnDisable() {
    _bannerLoadedSub.Dispose();
}

void BottomInsetLayoutAdjuster::OnDestroy() {
    _bannerStateSub.Dispose();
}

void BottomInsetLayoutAdjuster::Layout() {
    auto* target = _target.Get();
    if (!target || !_uiRootView) {
        return;
    }
    const platform::Canvas& canvas = _uiRootView->Canvas();
    // The safe area is in pixels from the screen's bottom edge; the layout works in canvas units.
    _inset = BannerSizeCalculator::PixelsToCanvasUnits(canvas, platform::Device::SafeArea().Y) +
             BannerSizeCalculator::GetBannerHeightInCanvasUnits(canvas);
    // Height and position are set from the fixed base values, never added to the current ones, so
    // repeated layouts do not accumulate. An inset of 105 with a base height of 20 always gives
    // 125.
    if (_adjustHeight) {
        const glm::vec2 size = target->SizeDelta();
        target->SetSizeDelta({size.x, _inset + _baseHeight});
    }
    if (_adjustPosition) {
        const glm::vec2 position = target->AnchoredPosition();
        target->SetAnchoredPosition({position.x, _inset + _basePosition});
    }
}

void BottomInsetLayoutAdjuster::Update() {
    const platform::ScreenRect area = platform::Device::SafeArea();
    // Comparing with the last area limits the per-frame work to one read unless the area really
    // changed.
    if (area != _lastSafeArea) {
        _lastSafeArea = area;
        Layout();
    }
}

} // namespace stopgo::ui
