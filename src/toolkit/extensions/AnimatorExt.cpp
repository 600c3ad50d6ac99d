/*
 * Finds the heaviest layer by a linear scan and asks the state and transition questions of that
 * layer alone, scanning the weights again on each call.
 */
#include "toolkit/extensions/AnimatorExt.h"

#include "platform/animation/Animator.h"

namespace stopgo::toolkit {

int AnimatorExt::GetCurrentLayer(const platform::Animator& animator) {
    int best = 0;
    float bestWeight = 0.f;
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        const float weight = animator.GetLayerWeight(layer);
        // Strictly greater keeps the lower index on a tie: weights 1, 0.5, 1 give layer 0.
        if (weight > bestWeight) {
            best = layer;
            bestWeight = weight;
        }
    }
    return best;
}

bool AnimatorExt::IsPlayingState(const platform::Animator& animator, int stateHash) {
    return animator.GetCurrentStateInfo(GetCurrentLayer(animator)).shortNameHash == stateHash;
}

bool AnimatorExt::IsTransitioning(const platform::Animator& animator) {
    return animator.IsInTransition(GetCurrentLayer(animator));
}

} // namespace stopgo::toolkit
