#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class RectTransform;
}

namespace stopgo::ui {

class UIRootView;

// Sizes the backdrop behind the banner once, when it starts: the bottom safe-area inset plus the
// banner's height (320 x 50 on phones, 728 x 90 above a 6.5-inch diagonal) plus a unit, in canvas
// units. Its width is left as it is.
class BannerTransform final : public platform::Component {
public:
    explicit BannerTransform(platform::RectTransform& bannerBack);

    void Construct(UIRootView& uiRootView);
    void InjectDependencies(platform::di::Scope& scope) override;

    // Banner height in whole pixels for that screen (pixels) and dpi.
    static int BannerHeightPixels(int screenWidth, int screenHeight, float dpi);

protected:
    void Start() override;

private:
    platform::Ref<platform::RectTransform> _bannerBack;
    UIRootView* _uiRootView = nullptr;
};

} // namespace stopgo::ui
