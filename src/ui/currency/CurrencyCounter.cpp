/*
 * Shows a balance and can replay its latest rise. A change is displayed at once, while the number
 * shown before it is kept as the pending start. A flight may then put that number back, through
 * HoldPendingRise or AnimatePendingValueChange, and count up to the pending target. A pending
 * start at or above the target means there is nothing to replay. Just the display is wound back;
 * the balance itself comes from CurrentValue.
 */
#include "ui/currency/CurrencyCounter.h"

#include "platform/core/NumberText.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"

namespace stopgo::ui {

using namespace platform;

namespace {
constexpr float kPunchStrength = 0.2f;
constexpr float kPunchSeconds = 0.28f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0.75f;
} // namespace

CurrencyCounter::CurrencyCounter(Text& countText, RectTransform& currencyIcon)
    : _countText(countText), _currencyIcon(currencyIcon) {}

void CurrencyCounter::Awake() {
    // Lasts until OnDestroy, so changes may also arrive while the counter is disabled; OnEnable
    // then drops the rise they left pending.
    _valueChanged = ValueChanged().Subscribe([this](int value) { OnValueChanged(value); });
}

void CurrencyCounter::OnEnable() {
    // What happened while hidden is not replayed: the counter starts from the balance as it is.
    const int value = CurrentValue();
    StopValueAnimation();
    _pendingAnimationStartValue = value;
    _pendingAnimationTargetValue = value;
    SetDisplayedValue(value);
}

void CurrencyCounter::OnDestroy() {
    StopValueAnimation();
    _valueChanged.Dispose();
}

void CurrencyCounter::OnValueChanged(int value) {
    StopValueAnimation();
    // The start is what the text shows, not the previous balance. Going 100, 120, 150 leaves 120
    // to 150 pending; had the display been held at 100, the pending rise would be 100 to 150.
    _pendingAnimationStartValue = _displayedValue;
    _pendingAnimationTargetValue = value;
    SetDisplayedValue(value);
}

void CurrencyCounter::SetDisplayedValue(int value) {
    _displayedValue = value;
    if (auto* text = _countText.Get()) {
        text->SetText(toolkit::StringCache::CachedString(value));
    }
}

void CurrencyCounter::StopValueAnimation() {
    _countTween.Kill();
    _countTween = {};
}

void CurrencyCounter::AnimatePendingValueChange(float delayBeforeStart) {
    // Replays a rise only when the display shows one of its ends: the target after a plain change,
    // or the start after HoldPendingRise. With 100 to 150 pending, a display of 150 or 100 passes.
    // A count already running is not restarted.
    if (!IsActiveAndEnabled() || IsCounting() || _countAnimationDuration <= 0.f ||
        _pendingAnimationStartValue >= _pendingAnimationTargetValue ||
        (_pendingAnimationTargetValue != _displayedValue && _pendingAnimationStartValue != _displayedValue)) {
        return;
    }
    SetDisplayedValue(_pendingAnimationStartValue);
    CountUpTo(_pendingAnimationTargetValue, delayBeforeStart);
}

void CurrencyCounter::HoldPendingRise() {
    // Needs the display to be still at the target, so a second call changes nothing. The pending
    // pair stays for the flight to use.
    if (IsCounting() || _pendingAnimationStartValue >= _pendingAnimationTargetValue ||
        _pendingAnimationTargetValue != _displayedValue) {
        return;
    }
    SetDisplayedValue(_pendingAnimationStartValue);
}

void CurrencyCounter::ShowBalanceNow() {
    // A running count is left alone, as it ends on its target by itself.
    if (!IsCounting()) {
        ApplyValueInstant(CurrentValue());
    }
}

void CurrencyCounter::CountUpTo(int target, float delay) {
    StopValueAnimation();
    Ref<CurrencyCounter> self(this);
    _countTween = Tweens::Value(static_cast<float>(_displayedValue), static_cast<float>(target),
                                _countAnimationDuration, [self](float value) {
                                    if (auto* counter = self.Get()) {
                                        // Halves go to the even neighbour: 2.5 shows 2 and 3.5
                                        // shows 4.
                                        counter->SetDisplayedValue(static_cast<int>(
                                            NumberText::RoundHalfToEven(static_cast<double>(value))));
                                    }
                                });
    _countTween.SetEase(EaseType::OutQuad).SetDelay(delay).SetTarget(*this).OnComplete([self, target] {
        if (auto* counter = self.Get()) {
            // Sets the integer itself, since a float cannot hold every whole number above
            // 16,777,216. Making the pending pair equal keeps this rise from being replayed.
            counter->SetDisplayedValue(target);
            counter->_countTween = {};
            counter->_pendingAnimationStartValue = target;
            counter->_pendingAnimationTargetValue = target;
        }
    });
}

void CurrencyCounter::PunchIcon() {
    auto* icon = _currencyIcon.Get();
    if (!icon) {
        return;
    }
    Transform& transform = icon->GetTransform();
    // Flights can land close together: without ending the earlier punch and restoring full scale,
    // the new one would start from a swollen icon.
    Tweens::Kill(transform);
    transform.SetLocalScale(glm::vec3(1.f));
    Tweens::PunchScale(Ref<Transform>(transform), glm::vec3(kPunchStrength), kPunchSeconds, kPunchVibrato,
                       kPunchElasticity);
}

void CurrencyCounter::ApplyValueInstant(int value) {
    StopValueAnimation();
    // Equal ends leave no rise, so a later flight has nothing to count.
    _pendingAnimationStartValue = value;
    _pendingAnimationTargetValue = value;
    SetDisplayedValue(value);
}

void CurrencyCounter::ApplyValueInstantAndRememberChange(int value) {
    // Unlike ApplyValueInstant, keeps the number shown until now as the pending start, so a flight
    // can still replay the change.
    OnValueChanged(value);
}

RectTransform* CurrencyCounter::CurrencyIcon() const {
    return _currencyIcon.Get();
}

} // namespace stopgo::ui
