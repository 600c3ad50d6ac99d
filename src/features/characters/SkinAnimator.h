#pragma once

#include "platform/animation/AnimatorController.h"

#include <memory>

namespace stopgo::features {

// The one animator controller every skin model plays, on the model hierarchy that SkinModels
// builds ("Rig" under the root, with "Torso" (holding "ArmL"/"ArmR") and "LegL"/"LegR" under it; the
// root itself is never moved, so its owner can place it):
// - "Idle" (default, while the bool Idle is true): legs at rest, the torso breathes and the arms
//   sway a little;
// - "Run" (Idle false): legs and arms swing in opposite pairs, the torso bobs, a footstep event as
//   each foot lands;
// - "Finish" (trigger Skill, from any state): a hop with a full turn and raised arms and a cheer
//   event, then back to Idle or Run as the bool says.
// Idle and Run start at a random point of their loop, so models side by side move out of step.
class SkinAnimator {
public:
    static constexpr float kRunCycleSeconds = 0.5f;
    static constexpr float kLegSwingDegrees = 35.f;
    static constexpr float kArmSwingDegrees = 28.f;
    static constexpr float kFinishSeconds = 1.2f;
    static constexpr float kIdleCycleSeconds = 2.f;
    static constexpr float kIdleArmDegrees = 6.f;
    static constexpr float kIdleBobUnits = 0.035f;
    // The sound players' entry points the events call: the footstep clip and the cheer clip.
    static constexpr const char* kFootstepEvent = "playAudio01";
    static constexpr const char* kCheerEvent = "playAudio02";

    static std::shared_ptr<const platform::AnimatorController> Controller();
};

} // namespace stopgo::features
