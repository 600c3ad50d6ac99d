/*
 * Shows a coin price and colours the button's graphics by whether the balance covers it. Enabling,
 * a new price and each coin change while enabled recompute that state, which the button's own
 * click handler reads to choose between doing nothing and shaking.
 */
#include "ui/ads/CoinsPriceButton.h"

#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace stopgo::ui {

namespace {
// A balance equal to the price is enough: 100 coins cover a price of 100, 99 do not. Until the
// game values have data, nothing is affordable.
bool Affordable(int price) {
    return frame::Data::GameValues::HasData() && frame::Data::GameValues::Coins() >= price;
}
} // namespace

CoinsPriceButton::CoinsPriceButton(platform::Button& button, platform::Text& priceText, int price,
                                   std::vector<CoinsPriceButtonGraphic> graphics)
    : _button(&button), _priceText(&priceText), _price(price), _stateGraphics(std::move(graphics)) {}

platform::CallbackList<>& CoinsPriceButton::OnClick() {
    return _button->OnClick();
}

void CoinsPriceButton::Awake() {
    if (auto* button = _button.Get()) {
        _ownClick = button->OnClick().Add([this] { OnOwnClick(); });
    }
}

void CoinsPriceButton::OnEnable() {
    WritePrice();
    // Coin changes are not heard while disabled, so the state is recomputed here before
    // subscribing again.
    SetState(Affordable(_price));
    _coinsValueSub =
        frame::Data::Hub::CoinsValueChanged.Subscribe([this](int) { SetState(Affordable(_price)); });
}

void CoinsPriceButton::OnDisable() {
    _coinsValueSub.Dispose();
    if (auto* button = _button.Get()) {
        // Killing a running shake leaves the scale wherever the tween had it, so it is set back to
        // 1 for the next time the button is shown.
        platform::Tweens::Kill(button->GetTransform());
        button->GetTransform().SetLocalScale(glm::vec3(1.f));
    }
}

void CoinsPriceButton::SetPrice(int price) {
    _price = price;
    WritePrice();
    SetState(Affordable(_price));
}

void CoinsPriceButton::UpdateState() {
    SetState(Affordable(_price));
}

void CoinsPriceButton::WritePrice() {
    if (auto* text = _priceText.Get()) {
        text->SetText(std::to_string(_price));
    }
}

void CoinsPriceButton::SetState(bool enabled) {
    // The flag changes even when no graphics are listed, because OnOwnClick depends on it.
    _isButtonEnabled = enabled;
    for (CoinsPriceButtonGraphic& entry : _stateGraphics) {
        if (auto* graphic = entry.Graphic.Get()) {
            graphic->SetColor(enabled ? entry.EnabledColor : entry.DisabledColor);
        }
    }
}

void CoinsPriceButton::OnOwnClick() {
    if (_isButtonEnabled) {
        return; // the owner's handler buys
    }
    auto* button = _button.Get();
    if (!button) {
        return;
    }
    platform::Transform& transform = button->GetTransform();
    // Quick repeated clicks would otherwise stack shakes or start one from a distorted scale.
    platform::Tweens::Kill(transform);
    transform.SetLocalScale(glm::vec3(1.f));
    platform::Tweens::ShakeScale(&transform, kShakeDuration, glm::vec3(kShakeStrength), kShakeVibrato,
                                 kShakeRandomness, true);
}

} // namespace stopgo::ui
