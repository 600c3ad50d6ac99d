#pragma once

#include "platform/tween/EaseType.h"

namespace stopgo::platform::Ease {

// The curve's value at t (clamped to [0, 1]): 0 at t = 0 and 1 at t = 1 for every curve; Back, Elastic
// and Bounce leave [0, 1] in between.
float Evaluate(EaseType type, float t);

} // namespace stopgo::platform::Ease
