/*
 * Animates skin models in code instead of from clips: each state has a pose function that computes
 * joint angles and offsets from the time t and blends them into the model by weight. Build wires
 * the poses, sound events and transitions into a controller, which Controller creates once and
 * shares. Blending starts from whatever the joints hold at the moment, so each pose also has to
 * bring back to rest the joints that another pose moves.
 */
#include "features/characters/SkinAnimator.h"

#include "gameplay/player/RandomTimeOffsetOnEnter.h"
#include "platform/animation/AnimatorCondition.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace stopgo::features {

namespace {
using platform::AnimatorCondition;
using platform::Transform;

constexpr float kPi = 3.14159265f;

// Turns the joint from its present rotation towards the target: weight 0 leaves it, 1 sets the
// target. A joint the model lacks is null and is skipped.
void Blend(Transform* t, glm::vec3 euler, float weight) {
    if (t) {
        t->SetLocalRotation(glm::slerp(t->LocalRotation(), Transform::QuatFromEuler(euler), weight));
    }
}

// The target is an absolute local position, not an offset, so this suits only joints that rest at
// zero, as the torso and the rig do. Arms and legs are only rotated and keep their places.
void BlendPosition(Transform* t, glm::vec3 position, float weight) {
    if (t) {
        t->SetLocalPosition(glm::mix(t->LocalPosition(), position, weight));
    }
}

// The rig under the model's root: the root itself stays where its owner puts it.
struct Limbs {
    // Members are initialised in this order, and the constructor relies on it: rig must come
    // before torso, and torso before the arms, since each is searched for under the one before.
    Transform* rig;
    Transform* torso;
    Transform* armL;
    Transform* armR;
    Transform* legL;
    Transform* legR;

    explicit Limbs(Transform& root)
        : rig(root.Find("Rig")), torso(rig ? rig->Find("Torso") : nullptr),
          armL(torso ? torso->Find("ArmL") : nullptr), armR(torso ? torso->Find("ArmR") : nullptr),
          legL(rig ? rig->Find("LegL") : nullptr), legR(rig ? rig->Find("LegR") : nullptr) {}
};

// Standing, it breathes: the torso rises a little and the arms sway out, so a preview looks alive.
void IdlePose(Transform& root, float t, float weight) {
    Limbs limbs(root);
    // Runs smoothly from 0 at t = 0 to 1 at t = 0.5 and back to 0 at t = 1, so the loop closes
    // without a jump. At the middle the torso is 0.035 up and the arms are 6 degrees out.
    const float breath = 0.5f - 0.5f * std::cos(t * 2.f * kPi);
    Blend(limbs.armL, {0.f, 0.f, -SkinAnimator::kIdleArmDegrees * breath}, weight);
    Blend(limbs.armR, {0.f, 0.f, SkinAnimator::kIdleArmDegrees * breath}, weight);
    for (Transform* limb : {limbs.legL, limbs.legR}) {
        Blend(limb, glm::vec3(0.f), weight);
    }
    BlendPosition(limbs.torso, {0.f, SkinAnimator::kIdleBobUnits * breath, 0.f}, weight);
    // Finish lifts and turns the rig, so Idle and Run must bring it back, or the model would stay
    // in the air.
    BlendPosition(limbs.rig, glm::vec3(0.f), weight);
    Blend(limbs.rig, glm::vec3(0.f), weight);
}

void RunPose(Transform& root, float t, float weight) {
    Limbs limbs(root);
    // At t = 0.25 the swing is 1: left leg at 35 degrees, right leg at -35, left arm at -28, right
    // arm at 28, so each arm moves against the leg on its side.
    const float swing = std::sin(t * 2.f * kPi);
    Blend(limbs.legL, {SkinAnimator::kLegSwingDegrees * swing, 0.f, 0.f}, weight);
    Blend(limbs.legR, {-SkinAnimator::kLegSwingDegrees * swing, 0.f, 0.f}, weight);
    Blend(limbs.armL, {-SkinAnimator::kArmSwingDegrees * swing, 0.f, 0.f}, weight);
    Blend(limbs.armR, {SkinAnimator::kArmSwingDegrees * swing, 0.f, 0.f}, weight);
    // The torso is back at its lowest at t = 0.25 and 0.75, where the legs are spread widest and
    // Build places the footsteps. In between it rises by up to 0.06.
    BlendPosition(limbs.torso, {0.f, 0.06f * std::abs(std::sin(t * 4.f * kPi)), 0.f}, weight);
    BlendPosition(limbs.rig, glm::vec3(0.f), weight);
    Blend(limbs.rig, glm::vec3(0.f), weight);
}

void FinishPose(Transform& root, float t, float weight) {
    Limbs limbs(root);
    // Rises to 1 at t = 0.5 and returns to 0 at t = 1; the clamp keeps it from going negative
    // later. Halfway the rig is 0.8 up and turned by 180 degrees. At t = 1 the turn is a full 360
    // and the limbs are at rest, so the pose ends standing.
    const float hop = std::sin(std::min(t, 1.f) * kPi);
    BlendPosition(limbs.rig, {0.f, 0.8f * hop, 0.f}, weight);
    Blend(limbs.rig, {0.f, 360.f * t, 0.f}, weight);
    Blend(limbs.armL, {-160.f * hop, 0.f, -20.f * hop}, weight);
    Blend(limbs.armR, {-160.f * hop, 0.f, 20.f * hop}, weight);
    Blend(limbs.legL, {-20.f * hop, 0.f, 0.f}, weight);
    Blend(limbs.legR, {20.f * hop, 0.f, 0.f}, weight);
    BlendPosition(limbs.torso, glm::vec3(0.f), weight);
}

std::shared_ptr<const platform::AnimatorController> Build() {
    auto controller = std::make_shared<platform::AnimatorController>("Skin");
    // Starts true to agree with the default state; with false the controller would leave Idle for
    // Run straight away.
    controller->AddBool("Idle", true);
    controller->AddTrigger("Skill");
    // Models side by side (a shop row, the rainbow path's podium) start their loops out of step.
    controller->AddState("Idle", SkinAnimator::kIdleCycleSeconds)
        .SetLoop(true)
        .SetPose(IdlePose)
        .AddBehaviour<gameplay::RandomTimeOffsetOnEnter>(0.f, SkinAnimator::kIdleCycleSeconds);
    // A footstep as each foot lands; the offset stays within one cycle so no burst of steps plays.
    controller->AddState("Run", SkinAnimator::kRunCycleSeconds)
        .SetLoop(true)
        .SetPose(RunPose)
        .AddEvent(0.25f, SkinAnimator::kFootstepEvent)
        .AddEvent(0.75f, SkinAnimator::kFootstepEvent)
        .AddBehaviour<gameplay::RandomTimeOffsetOnEnter>(0.f, SkinAnimator::kRunCycleSeconds);
    controller->AddState("Finish", SkinAnimator::kFinishSeconds)
        .SetLoop(false)
        .SetPose(FinishPose)
        .AddEvent(0.3f, SkinAnimator::kCheerEvent);
    controller->SetDefaultState("Idle");
    controller->AddTransition("Idle", "Run").When(AnimatorCondition::IsFalse("Idle")).Duration(0.1f);
    controller->AddTransition("Run", "Idle").When(AnimatorCondition::IsTrue("Idle")).Duration(0.1f);
    controller->AddAnyStateTransition("Finish").When(AnimatorCondition::Trigger("Skill")).Duration(0.05f);
    // The two ways out of Finish test opposite values of the bool, so one of them always applies,
    // and the exit time of 1 lets the hop play to its end first.
    controller->AddTransition("Finish", "Idle")
        .When(AnimatorCondition::IsTrue("Idle"))
        .ExitTime(1.f)
        .Duration(0.15f);
    controller->AddTransition("Finish", "Run")
        .When(AnimatorCondition::IsFalse("Idle"))
        .ExitTime(1.f)
        .Duration(0.15f);
    return controller;
}
} // namespace

std::shared_ptr<const platform::AnimatorController> SkinAnimator::Controller() {
    // Built on the first call, and the language makes that initialisation thread-safe. Callers
    // share the one object, which is const so that no model can change it for the others.
    static const std::shared_ptr<const platform::AnimatorController> controller = Build();
    return controller;
}

} // namespace stopgo::features
