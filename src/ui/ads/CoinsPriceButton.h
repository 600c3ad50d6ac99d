#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/ads/CoinsPriceButtonGraphic.h"

#include <vector>

namespace stopgo::platform {
class Button;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// A buy button with a coin price: its graphics show whether the balance covers the price, kept up
// to date with every coin change. It stays clickable either way; a click it cannot afford shakes
// it, and the owner's OnClick handler does the buying.
class CoinsPriceButton final : public platform::Component {
public:
    static constexpr float kShakeDuration = 0.5f;
    static constexpr float kShakeStrength = 0.07f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 0.f;

    CoinsPriceButton(platform::Button& button, platform::Text& priceText, int price,
                     std::vector<CoinsPriceButtonGraphic> graphics);

    platform::CallbackList<>& OnClick();
    void SetPrice(int price);
    void UpdateState();
    int Price() const { return _price; }
    bool IsButtonEnabled() const { return _isButtonEnabled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(bool enabled);
    void WritePrice();
    void OnOwnClick();

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _priceText;
    int _price;
    std::vector<CoinsPriceButtonGraphic> _stateGraphics;
    platform::Subscription _coinsValueSub;
    platform::Subscription _ownClick;
    bool _isButtonEnabled = false;
};

} // namespace stopgo::ui
