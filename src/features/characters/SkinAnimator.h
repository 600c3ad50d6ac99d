#pragma once

#include "platform/animation/AnimatorController.h"

#include <memory>

namespace stopgo::features {

// The one animator controller every skin model plays, on the model hierarchy that SkinModels
// builds ("Rig" under the root, with "Torso" (holding "ArmL"/"ArmR") and "LegL"/"LegR" under it; the
// root itself is never moved, so its owner can place it):
// - "Idle" (default, while the bool Idle is true): every limb at rest, nothing moves;
// - "Run" (Idle false): legs and arms swing in opposite pairs, the torso bobs;
// - "Finish" (trigger Skill, from any state): a hop with a full turn and raised arms, then back to
//   Idle or Run as the bool says.
class SkinAnimator {
public:
    static constexpr float kRunCycleSeconds = 0.5f;
    static constexpr float kLegSwingDegrees = 35.f;
    static constexpr float kArmSwingDegrees = 28.f;
    static constexpr float kFinishSeconds = 1.2f;

    static std::shared_ptr<const platform::AnimatorController> Controller();
};

} // namespace stopgo::features
