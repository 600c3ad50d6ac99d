#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Canvas;
class RectTransform;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

// The game scene's UI: one canvas laid out for the 1080 x 1920 portrait reference (fitted to any
// portrait window) with the parents of the screens, the tab bar, the currency panel, the popups and
// the flying coins, in that drawing order, so popups cover screens and coins fly over everything.
class UIRootView final : public platform::Component {
public:
    static constexpr int kSortingOrder = 0;

    UIRootView(platform::Canvas& canvas, platform::RectTransform& screensRoot,
               platform::RectTransform& tabBarRoot, platform::RectTransform& currencyPanelRoot,
               platform::RectTransform& popupsRoot, platform::RectTransform& vfxRoot);

    // Builds the canvas object "UIRoot" with its five roots in the active scene.
    static UIRootView& Create();

    platform::Canvas& Canvas() const;
    platform::RectTransform& ScreensRoot() const;
    platform::RectTransform& TabBarRoot() const;
    platform::RectTransform& CurrencyPanelRoot() const;
    platform::RectTransform& PopupsRoot() const;
    platform::RectTransform& VFXRoot() const;

private:
    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::RectTransform> _screensRoot;
    platform::Ref<platform::RectTransform> _tabBarRoot;
    platform::Ref<platform::RectTransform> _currencyPanelRoot;
    platform::Ref<platform::RectTransform> _popupsRoot;
    platform::Ref<platform::RectTransform> _vfxRoot;
};

} // namespace stopgo::ui
