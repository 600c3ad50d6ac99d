#pragma once

#include "platform/animation/AnimatorStateInfo.h"

namespace stopgo::platform {

class Animator;

// Attached to a state of a controller; each animator gets its own instance (see
// AnimatorState::AddBehaviour). Enter runs when the state starts (the first update of a transition
// into it, or after Play), Exit when it has been left, Update on every update while it plays. They
// run after the animator's update, so they may call the animator (Play, SetTrigger, Update).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace stopgo::platform
