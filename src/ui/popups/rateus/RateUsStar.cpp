/*
 * Passes a tap on the star's button to the popup, with this star as the argument, and lets the
 * filled image be switched on and off. SetRateUsScreen has to run first, as a tap without a popup
 * does nothing.
 */
#include "ui/popups/rateus/RateUsStar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popups/rateus/RateUsPopup.h"

namespace stopgo::ui {

RateUsStar::RateUsStar(platform::Button& button, platform::GameObject& enabledStar)
    : _button(button), _enabledStar(enabledStar) {}

void RateUsStar::Awake() {
    if (auto* button = _button.Get()) {
        _subscriptions += button->OnClick().Add([this] { SelectStar(); });
    }
}

void RateUsStar::SetRateUsScreen(RateUsPopup& popup) { _rateUsScreen = platform::Ref<RateUsPopup>(popup); }

void RateUsStar::SelectStar() {
    if (auto* popup = _rateUsScreen.Get()) {
        popup->SelectStar(*this);
    }
}

void RateUsStar::EnableStar() {
    if (auto* star = _enabledStar.Get()) {
        star->SetActive(true);
    }
}

void RateUsStar::DisableStar() {
    if (auto* star = _enabledStar.Get()) {
        star->SetActive(false);
    }
}

bool RateUsStar::IsEnabled() const {
    const auto* star = _enabledStar.Get();
    // Reads the object's own flag, so a hidden popup does not make a filled star count as empty.
    return star != nullptr && star->ActiveSelf();
}

} // namespace stopgo::ui
