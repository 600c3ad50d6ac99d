#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiBehaviour.h"

namespace stopgo::platform {

class RectTransform;

// Shows a value between a minimum and a maximum: the fill rect spans that fraction of its parent
// and the handle sits at it, along the direction. Display only (progress bars, chapter progress).
class Slider final : public UiBehaviour {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    CallbackList<float>& OnValueChanged() { return _onValueChanged; }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals() const;

    float _min = 0.f;
    float _max = 1.f;
    bool _wholeNumbers = false;
    float _value = 0.f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    CallbackList<float> _onValueChanged;
};

} // namespace stopgo::platform
