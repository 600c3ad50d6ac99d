/*
 * Each enable starts an endless yoyo scale tween from 1. Disabling has to kill it, since -1 loops
 * never finish, and resets the scale left in mid-pulse.
 */
#include "ui/screens/common/PulseOnEnable.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace stopgo::ui {

using namespace platform;

void PulseOnEnable::OnEnable() {
    GetTransform().SetLocalScale(glm::vec3(1.f));
    _pulse = Tweens::Scale(Ref<Transform>(GetTransform()), _peakScale, _halfPeriod)
                 .SetEase(EaseType::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
}

void PulseOnEnable::OnDisable() {
    _pulse.Kill();
    GetTransform().SetLocalScale(glm::vec3(1.f));
}

} // namespace stopgo::ui
