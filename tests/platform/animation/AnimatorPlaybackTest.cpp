/*
 * Tests how an Animator plays states and writes their poses to transforms. Most tests use two
 * states that pull the object's x to 0 and to 10, so x shows directly how much of each pose is
 * mixed in. They cover starting by name or hash, crossfades, tracks on child objects, layers and
 * the choice of clock. Most updates are made by hand with fixed steps, and one test goes through
 * the scene's own update.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// A state whose pose slides the root's local x toward a value: crossfades show as mixed x.
AnimatorState::PoseFunction SlideTo(float x) {
    // Moves x part of the way from where earlier poses left it, so poses applied in turn blend.
    // From 0 toward 10 at weight 0.25 gives 2.5, and weight 1 replaces x entirely. The target is
    // captured by value because the function outlives this call.
    return [x](Transform& root, float, float weight) {
        glm::vec3 p = root.LocalPosition();
        p.x += (x - p.x) * weight;
        root.SetLocalPosition(p);
    };
}

class AnimatorPlayback : public testing::Test {
protected:
    AnimatorPlayback() : controller(std::make_shared<AnimatorController>("swing")) {
        // The first state added is the one that plays by default, so the tests start in Left.
        controller->AddState("Left", 1.f).SetPose(SlideTo(0.f));
        // Right lasts 2 s, so seconds and normalised time differ and mixing them up would show.
        controller->AddState("Right", 2.f).SetPose(SlideTo(10.f));
    }
    Animator& Make() {
        auto& object = GameObject::Create("obstacle");
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }
    std::shared_ptr<AnimatorController> controller;
};
} // namespace

TEST_F(AnimatorPlayback, PlayByNameStartsAtTheGivenTimeOrKeepsARunningState) {
    auto& a = Make();
    a.Update(0.25f);
    a.Play("Right", 0.5f);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Right"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.5f);
    // Half a second is a quarter of Right's 2 s, which takes 0.5 to 0.75.
    a.Update(0.5f);
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.75f) << "Right lasts 2 s";
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 10.f);

    a.Play("Right");
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.75f) << "already playing: kept";
    a.Play(Animator::StringToHash("Left"));
    // Left was not playing, so it starts from 0 even though no time was given.
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.f);
    EXPECT_TRUE(a.HasState(0, Animator::StringToHash("Left")));
}

TEST_F(AnimatorPlayback, UnknownStatesAndParametersAreLoggedAndChangeNothing) {
    auto& a = Make();
    a.Update(0.5f);
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    a.Play("Nowhere");
    a.SetBool("Nothing", true);
    a.SetTrigger(Animator::StringToHash("Nothing"));
    // The sink refers to a local vector, so it is removed before the fatal assertion below can
    // leave the test early.
    Log::SetSink({});
    // Fatal, because the next lines index into the vector. One line is expected for each of the
    // three bad calls.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
    EXPECT_NE(lines[1].find("Nothing"), std::string::npos);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Left"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorPlayback, CrossFadeBlendsTheTwoPosesByElapsedTime) {
    auto& a = Make();
    // Enters Left first, so that the crossfade has a state to leave.
    a.Update(0.f);
    a.CrossFadeInFixedTime("Right", 0.4f);
    EXPECT_TRUE(a.IsInTransition());
    a.Update(0.1f);
    // 0.1 s of a 0.4 s fade gives weight 0.25, and a quarter of the way from 0 to 10 is 2.5.
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(a.GetAnimatorTransitionInfo().normalizedTime, 0.25f, 1e-5f);
    a.Update(0.1f);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 5.f, 1e-4f);
    // Until the fade is over, the state being left stays current and the target is the next state.
    EXPECT_TRUE(a.GetNextStateInfo().IsName("Right"));
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Left"));
    a.Update(0.2f);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Right"));
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 10.f, 1e-4f);
    // Right has run for the whole 0.4 s of the fade, which is 0.2 of its 2 s.
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.2f, 1e-5f) << "it played during the fade";

    a.CrossFade("Left", 0.5f); // half of Right's 2 s
    // This fade takes 1 s, so after 0.5 s x is half-way back from 10 to 0.
    a.Update(0.5f);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 5.f, 1e-4f);
}

// One track turns the child found under the name Lid and the other scales the suitcase itself. Key
// times are fractions of the state's length, so in this 2 s state the key at 0.5 is reached after
// 1 s.
TEST_F(AnimatorPlayback, TracksMoveChildrenFoundByPath) {
    auto& suitcase = GameObject::Create("suitcase");
    auto& lid = GameObject::Create("Lid", &suitcase.GetTransform());
    auto opener = std::make_shared<AnimatorController>("suitcase");
    opener->AddTrigger("Launch");
    opener->AddState("Closed", 1.f);
    opener->AddState("Opening", 2.f)
        .SetLoop(false)
        .AddTrack(
            TransformTrack("Lid", TrackProperty::LocalEulerAngles, {{0.f, {0, 0, 0}}, {1.f, {-90, 0, 0}}}))
        .AddTrack(TransformTrack("", TrackProperty::LocalScale,
                                 {{0.f, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1.2f}}, {1.f, {1, 1, 1}}}));
    opener->AddTransition("Closed", "Opening").When(AnimatorCondition::Trigger("Launch"));
    auto& a = suitcase.AddComponent<Animator>();
    a.SetController(opener);
    // Enters Closed, the state that the transition starts from.
    a.Update(0.f);
    a.SetTrigger(Animator::StringToHash("Launch"));
    // Takes the transition without using up any time, so the next update starts Opening from 0.
    a.Update(0.f);
    a.Update(1.f);
    // Angles read back between 0 and 360, so -45 shows as 315 and the final -90 as 270.
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().x, 315.f, 0.01f) << "-45 degrees half-way";
    EXPECT_NEAR(suitcase.GetTransform().LocalScale().x, 1.2f, 1e-5f);
    a.Update(5.f);
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().x, 270.f, 0.01f) << "holds the last key";
    EXPECT_NEAR(suitcase.GetTransform().LocalScale().x, 1.f, 1e-5f);
}

TEST_F(AnimatorPlayback, HigherLayersBlendOverLowerOnesByWeight) {
    // The layer is added before Make, so the animator has both layers when it gets the controller.
    const int upper = controller->AddLayer("Upper", 0.25f);
    controller->AddState("Lean", 1.f, upper).SetPose(SlideTo(4.f));
    auto& a = Make();
    EXPECT_EQ(a.LayerCount(), 2);
    a.Update(0.1f);
    // Left puts x at 0, then the upper layer moves it a quarter of the way to 4, which gives 1.
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 1.f, 1e-5f);
    a.SetLayerWeight(upper, 0.f);
    a.Update(0.1f);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.f, 1e-5f);
    // A layer of weight 0 has no effect on the pose but still plays its state.
    EXPECT_TRUE(a.GetCurrentStateInfo(upper).IsName("Lean"));
}

TEST_F(AnimatorPlayback, TicksWithScaledTimeWhileEnabledOrWithUnscaledTime) {
    auto& a = Make();
    Time::SetTimeScale(0.5f);
    // BeginFrame sets the frame's time before RunUpdate hands it to the animator. Of 0.2 s, half
    // counts at this time scale, so Left moves by 0.1.
    Time::BeginFrame(0.2f);
    SceneManager::RunUpdate();
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.1f, 1e-5f);

    a.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::BeginFrame(0.2f);
    SceneManager::RunUpdate();
    // The full 0.2 s now counts: 0.1 + 0.2 = 0.3.
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.3f, 1e-5f);

    a.SetEnabled(false);
    Time::BeginFrame(0.2f);
    SceneManager::RunUpdate();
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.3f, 1e-5f) << "a disabled animator stands still...";
    a.Update(0.1f);
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.4f, 1e-5f) << "...but may be advanced by hand";

    a.SetSpeed(2.f);
    a.Update(0.1f);
    // Speed also applies to updates made by hand, so 0.1 s counts double and 0.4 becomes 0.6.
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.6f, 1e-5f);
}

TEST(AnimatorHashing, IdsAreStableConstantsAndTellNamesApart) {
    // Hashing at compile time lets ids be constants, and both functions have to agree on them.
    static_assert(Animator::StringToHash("Launch") == AnimatorHash("Launch"));
    EXPECT_EQ(static_cast<unsigned>(AnimatorHash("123456789")), 0xCBF43926u)
        << "the standard CRC-32 check value";
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}
