/*
 * Applies each state to the button's clickability before the base class recolours the graphics;
 * the base class's timed check reaches this override, so both change together.
 */
#include "ui/ads/AdsButtonTester.h"

#include "platform/ui/Button.h"

#include <utility>

namespace stopgo::ui {

AdsButtonTester::AdsButtonTester(platform::Button& button, std::vector<ChangableGraphic> graphics,
                                 float sleepTime)
    : AdsGraphicsTester(std::move(graphics), sleepTime), _button(&button) {}

void AdsButtonTester::SetState(bool enabled) {
    if (auto* button = _button.Get()) {
        button->SetInteractable(enabled);
    }
    AdsGraphicsTester::SetState(enabled);
}

} // namespace stopgo::ui
