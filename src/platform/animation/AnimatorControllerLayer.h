#pragma once

#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"

#include <deque>
#include <string>

namespace stopgo::platform {

// A layer: its own state machine over the controller's shared parameters. Layer 0 always plays at
// full weight; a higher layer blends its pose over the ones below by its weight.
struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.f;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;
    int defaultState = 0; // index into states; the first state added unless set
};

} // namespace stopgo::platform
