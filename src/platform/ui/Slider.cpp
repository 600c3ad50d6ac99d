/*
 * Keeps a value within a range and turns it into anchors for a fill and a handle rect. Value
 * changes pass through Set, which clamps, stores, moves the rects and then calls the listeners, so
 * a listener finds the slider up to date. Changes of range, direction or rects also end in
 * UpdateVisuals.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

void Slider::SetRange(float min, float max) {
    _min = min;
    // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds: (5, 2)
    // becomes 5..5.
    _max = std::max(min, max);
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    value = std::clamp(value, _min, _max);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero; 15 in 10..30 gives 5 / 20 = 0.25.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.f;
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_min + (_max - _min) * std::clamp(value, 0.f, 1.f));
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = Ref<RectTransform>(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = Ref<RectTransform>(handle);
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // The comparison uses the clamped value, so pushing further past a bound already reached calls
    // no listener.
    if (clamped == _value) {
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::UpdateVisuals() const {
    const int axis = (_direction == Direction::LeftToRight || _direction == Direction::RightToLeft) ? 0 : 1;
    const bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const float t = NormalizedValue();
    if (auto* fill = _fill.Get()) {
        glm::vec2 min(0.f);
        glm::vec2 max(1.f);
        // Reversed directions fill from the far end: at t = 0.25 the fill spans 0.75 to 1 and the
        // handle sits at 0.75.
        if (reverse) {
            min[axis] = 1.f - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (auto* handle = _handle.Get()) {
        glm::vec2 min(0.f);
        glm::vec2 max(1.f);
        min[axis] = max[axis] = reverse ? 1.f - t : t;
        handle->SetAnchors(min, max);
    }
}

} // namespace stopgo::platform
