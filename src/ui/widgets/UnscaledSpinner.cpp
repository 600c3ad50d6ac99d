/*
 * Accumulates an angle from unscaled time and writes it to the transform's local z rotation on
 * each Update.
 */
#include "ui/widgets/UnscaledSpinner.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace stopgo::ui {

void UnscaledSpinner::Update() {
    // fmod keeps the sign of its input, so the default negative speed holds the angle above -360
    // and at most 0.
    _angle = std::fmod(_angle + _degreesPerSecond * platform::Time::UnscaledDeltaTime(), 360.f);
    GetTransform().SetLocalEulerAngles({0.f, 0.f, _angle});
}

} // namespace stopgo::ui
