/*
 * Checks how AnimatorExt picks the current layer from the layer weights and then answers state and
 * transition questions for that layer alone. The fixture builds one animator with a state playing
 * on each layer, and the tests steer the choice by changing the weights.
 */
#include "toolkit/extensions/AnimatorExt.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stopgo;
using platform::Animator;
using toolkit::AnimatorExt;

namespace {
// Three layers, each playing its own state: "Idle" (base), "Wave" and "Run".
class AnimatorExtTest : public testing::Test {
protected:
    AnimatorExtTest() {
        auto controller = std::make_shared<platform::AnimatorController>();
        // The base layer already exists as layer 0, so these two become layers 1 and 2, the
        // numbers AddState takes last.
        controller->AddLayer("Upper");
        controller->AddLayer("Legs");
        controller->AddState("Idle", 1.f, 0);
        controller->AddState("Wave", 1.f, 1);
        controller->AddState("Run", 1.f, 2);
        controller->AddState("Jump", 1.f, 2);
        animator.SetController(controller);
        animator.Update(0.1f); // enter the default states
    }

    void Weights(float base, float upper, float legs) {
        animator.SetLayerWeight(0, base);
        animator.SetLayerWeight(1, upper);
        animator.SetLayerWeight(2, legs);
    }

    // Initialised before the constructor's body runs, so the body can already use it.
    Animator& animator = platform::GameObject::Create("character").AddComponent<Animator>();
};
} // namespace

TEST_F(AnimatorExtTest, TheCurrentLayerIsTheHeaviestAndTheLowestOnATie) {
    // Layers 1 and 2 tie at 1, so the lower index wins; with all weights at 0 the same rule gives
    // layer 0.
    Weights(0.5f, 1.f, 1.f);
    EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 1);
    Weights(0.f, 0.2f, 0.7f);
    EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 2);
    Weights(0.f, 0.f, 0.f);
    EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 0);
}

TEST_F(AnimatorExtTest, StateQuestionsAreAskedOfTheCurrentLayer) {
    Weights(0.f, 0.f, 1.f);
    EXPECT_TRUE(AnimatorExt::IsPlayingState(animator, Animator::StringToHash("Run")));
    EXPECT_FALSE(AnimatorExt::IsPlayingState(animator, Animator::StringToHash("Idle")));
    EXPECT_FALSE(AnimatorExt::IsTransitioning(animator));

    animator.CrossFadeInFixedTime("Jump", 0.5f);
    EXPECT_TRUE(AnimatorExt::IsTransitioning(animator));
    // The fade to Jump still runs on layer 2; only the current layer has changed.
    Weights(1.f, 0.f, 0.f);
    EXPECT_FALSE(AnimatorExt::IsTransitioning(animator)) << "the base layer is not fading";
    EXPECT_TRUE(AnimatorExt::IsPlayingState(animator, Animator::StringToHash("Idle")));
}
