#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "toolkit/signals/Signal.h"

namespace stopgo::platform {
class RectTransform;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// A balance on screen. A change of the balance shows at once and is remembered as a pending rise;
// only the coin flight replays that rise as a count-up (AnimatePendingValueChange), so the number
// never lags behind the balance unless a flight asks for it. A falling balance is never animated.
class CurrencyCounter : public platform::Component {
public:
    static constexpr float kDefaultCountSeconds = 0.45f;

    CurrencyCounter(platform::Text& countText, platform::RectTransform& currencyIcon);

    // The icon the coin flight flies to; null once destroyed.
    platform::RectTransform* CurrencyIcon() const;
    int DisplayedValue() const { return _displayedValue; }
    bool IsCounting() const { return _countTween.IsActive(); }
    void SetCountAnimationDuration(float seconds) { _countAnimationDuration = seconds; }

    // Replays the pending rise after delay seconds (scaled), when the counter is active, the rise is
    // still what the text shows (nothing changed the balance since) and counting takes time.
    void AnimatePendingValueChange(float delayBeforeStart);
    // Shows the value before the pending rise until a flight that starts a little later replays it.
    void HoldPendingRise();
    // Ends a hold without a count-up: the balance as it is, unless a count-up runs.
    void ShowBalanceNow();
    // A short elastic punch of the icon's scale.
    void PunchIcon();
    void ApplyValueInstant(int value);
    void ApplyValueInstantAndRememberChange(int value);

protected:
    virtual toolkit::SignalsFramework::Signal<int>& ValueChanged() const = 0;
    virtual int CurrentValue() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnValueChanged(int value);
    void SetDisplayedValue(int value);
    void StopValueAnimation();
    void CountUpTo(int target, float delay);

    platform::Ref<platform::Text> _countText;
    platform::Ref<platform::RectTransform> _currencyIcon;
    float _countAnimationDuration = kDefaultCountSeconds;
    int _displayedValue = 0;
    int _pendingAnimationStartValue = 0;
    int _pendingAnimationTargetValue = 0;
    platform::Tween _countTween;
    platform::Subscription _valueChanged;
};

} // namespace stopgo::ui
