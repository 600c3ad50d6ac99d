/*
 * Pulses the object's scale with a looping sequence of two tweens, one to the target scale and one
 * back to the remembered rest scale.
 */
#include "gameplay/effects/ScaleEffect.h"

#include "platform/scene/Transform.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"

namespace stopgo::gameplay {

void ScaleEffect::Start() {
    _initialScale = GetTransform().LocalScale();
    _hasInitialScale = true;
}

void ScaleEffect::Launch() {
    if (!_hasInitialScale) {
        // Launched before its first frame: the current scale is the rest scale.
        Start();
    }
    platform::Ref<platform::Transform> transform(&GetTransform());
    _sequence = platform::Tweens::CreateSequence();
    _sequence.Append(platform::Tweens::Scale(transform, targetScale, duration))
        .Append(platform::Tweens::Scale(transform, _initialScale, duration));
    // Each pass ends at the rest scale, so the next begins without a jump. By default two passes
    // of 0.25 + 0.25 seconds take one second.
    _sequence.SetLoops(amount, platform::LoopType::Restart);
}

bool ScaleEffect::IsPlaying() const {
    return _sequence.IsActive();
}

void ScaleEffect::OnDisable() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
}

} // namespace stopgo::gameplay
