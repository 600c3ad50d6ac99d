#pragma once

#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorHash.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// A transition to a destination state, from one state or from any state. It is taken when all its
// conditions hold and, with an exit time, when the source state reaches that normalized time (for a
// looping state with an exit time below 1: at each loop as it passes that point; otherwise from that
// time on). It consumes the triggers it tests. Duration is the crossfade (0: switch at once), in
// seconds unless fixedDuration is off (then a fraction of the source state's length); offset is the
// destination's starting normalized time.
struct AnimatorTransition {
    std::string destination;
    int destinationHash = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    bool fixedDuration = true;
    float offset = 0.f;
    // Any-state transitions only: whether it may restart the state that is playing.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(AnimatorCondition condition) {
        conditions.push_back(std::move(condition));
        return *this;
    }
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        fixedDuration = true;
        return *this;
    }
    AnimatorTransition& NormalizedDuration(float fraction) {
        duration = fraction;
        fixedDuration = false;
        return *this;
    }
    AnimatorTransition& Offset(float normalizedTime) {
        offset = normalizedTime;
        return *this;
    }
    AnimatorTransition& ToSelf(bool allowed = true) {
        canTransitionToSelf = allowed;
        return *this;
    }
};

} // namespace stopgo::platform
