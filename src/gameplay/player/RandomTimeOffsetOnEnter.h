#pragma once

#include "platform/animation/StateMachineBehaviour.h"

namespace stopgo::gameplay {

// On a looping state: each time the animator enters it, the animator jumps ahead by a random time,
// so models side by side (a shop row) do not move in step.
class RandomTimeOffsetOnEnter final : public platform::StateMachineBehaviour {
public:
    RandomTimeOffsetOnEnter() = default;
    RandomTimeOffsetOnEnter(float minOffset, float maxOffset)
        : _minOffset(minOffset), _maxOffset(maxOffset) {}

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;

private:
    float _minOffset = 0.f;
    float _maxOffset = 10.f;
};

} // namespace stopgo::gameplay
