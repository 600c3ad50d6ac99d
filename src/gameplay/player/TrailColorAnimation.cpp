/*
 * Sweeps a trail through its gradient: each frame advances a counter that wraps at a period, and
 * the elapsed fraction picks the colour.
 */
#include "gameplay/player/TrailColorAnimation.h"

#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"

#include <algorithm>

namespace stopgo::gameplay {

void TrailColorAnimation::Awake() {
    // Computed once, so changing AnimationSpeed later alters only the step per frame.
    _period = 1.f / AnimationSpeed;
}

void TrailColorAnimation::Update() {
    _counter += platform::Time::DeltaTime() * AnimationSpeed;
    if (_counter > _period) {
        _counter = 0.f;
    }
    platform::TrailRenderer* trail = TrailRenderer.Get();
    if (trail && HasGradient) {
        const glm::vec4 color = AnimationGradient.Evaluate(std::clamp(_counter / _period, 0.f, 1.f));
        trail->SetColors(color, color);
    }
}

} // namespace stopgo::gameplay
