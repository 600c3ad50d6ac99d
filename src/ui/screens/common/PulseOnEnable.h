#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace stopgo::ui {

// Breathes its object's scale between 1 and a peak while the object is shown, so the button the
// player should press next draws the eye. Scaled time; the tween ends when the object is hidden.
class PulseOnEnable final : public platform::Component {
public:
    PulseOnEnable(float peakScale, float halfPeriodSeconds)
        : _peakScale(peakScale), _halfPeriod(halfPeriodSeconds) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _peakScale;
    float _halfPeriod;
    platform::Tween _pulse;
};

} // namespace stopgo::ui
