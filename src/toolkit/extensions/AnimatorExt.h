#pragma once

namespace stopgo::platform {
class Animator;
}

namespace stopgo::toolkit {

// Questions about the layer of an animator that dominates its pose.
class AnimatorExt {
public:
    // The layer with the greatest weight, the lowest index on a tie; 0 when all weights are 0.
    static int GetCurrentLayer(const platform::Animator& animator);
    // Whether that layer's current state has this short name hash (Animator::StringToHash).
    static bool IsPlayingState(const platform::Animator& animator, int stateHash);
    // Whether that layer is in a transition.
    static bool IsTransitioning(const platform::Animator& animator);
};

} // namespace stopgo::toolkit
