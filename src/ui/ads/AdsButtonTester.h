#pragma once

#include "platform/scene/Object.h"
#include "ui/ads/AdsGraphicsTester.h"

namespace stopgo::ui {

// AdsGraphicsTester that also makes its button clickable only while a rewarded ad is loaded.
class AdsButtonTester final : public AdsGraphicsTester {
public:
    AdsButtonTester(platform::Button& button, std::vector<ChangableGraphic> graphics, float sleepTime = 1.f);

    void SetState(bool enabled) override;

private:
    platform::Ref<platform::Button> _button;
};

} // namespace stopgo::ui
