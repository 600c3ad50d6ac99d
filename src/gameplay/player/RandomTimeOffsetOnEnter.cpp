#include "gameplay/player/RandomTimeOffsetOnEnter.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

namespace stopgo::gameplay {

void RandomTimeOffsetOnEnter::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                           int) {
    animator.Update(platform::Random::Range(_minOffset, _maxOffset));
}

} // namespace stopgo::gameplay
