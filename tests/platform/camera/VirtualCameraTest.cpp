/*
 * Drives virtual cameras, the camera brain and impulses through hand-made frames and checks the
 * poses that come out. A frame here means starting the clock's frame and then running the camera
 * rig's late tick; after it a virtual camera holds its new state, and the brain has cut or blended
 * the winning state onto the real camera's transform. Scene objects, the clock, the impulse list
 * and the random seed are static state shared by these calls. A change to a camera or its target
 * therefore shows in the checks after a further frame.
 */
#include "platform/camera/VirtualCamera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraImpulseSource.h"
#include "platform/camera/CameraImpulses.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace stopgo::platform;

namespace {
// BeginFrame has to come first, since damping and blends in the late tick advance by the time step
// it sets.
void Frames(int count, float dt = 1.f / 60.f) {
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(dt);
        CameraRig::LateTick();
    }
}

// The position is set before the component is added, so it is in place when the camera starts. A
// camera without a follow target stays there; one that follows is moved away by the frames.
VirtualCamera& MakeVirtual(const char* name, glm::vec3 position, int priority) {
    auto& go = GameObject::Create(name);
    go.GetTransform().SetPosition(position);
    auto& v = go.AddComponent<VirtualCamera>();
    v.SetPriority(priority);
    return v;
}

// Both members refer to components on the same game object, so camera.GetTransform() is the
// transform the brain writes to.
struct Rig {
    Camera& camera;
    CameraBrain& brain;
};

Rig MakeRig() {
    auto& go = GameObject::Create("Main Camera");
    auto& camera = go.AddComponent<Camera>();
    auto& brain = go.AddComponent<CameraBrain>();
    return {camera, brain};
}
} // namespace

TEST(VirtualCamera, RigidFollowSitsAtTheOffsetInTheTargetsAxes) {
    auto& target = GameObject::Create("player").GetTransform();
    target.SetPosition({10.f, 0.f, 0.f});
    target.SetEulerAngles({0.f, 90.f, 0.f}); // facing +X
    auto& v = MakeVirtual("follow", {}, 10);
    v.SetFollow(&target);
    v.SetLookAt(&target);
    // Without damping the camera arrives within the single frame, so the exact position can be
    // checked.
    v.SetDamping(glm::vec3(0.f));
    // The yaw of 90 degrees turns this offset into (-10, 5, 0) in the world; added to the target
    // at (10, 0, 0) it gives (0, 5, 0).
    v.SetFollowOffset({0.f, 5.f, -10.f});
    Frames(1);
    EXPECT_LT(glm::length(v.State().position - glm::vec3(0.f, 5.f, 0.f)), 1e-4f); // 10 behind along -X
    const glm::vec3 forward = v.State().rotation * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_LT(glm::length(forward - glm::normalize(glm::vec3(10.f, -5.f, 0.f))), 1e-4f);
    EXPECT_EQ(v.GetTransform().Position(), v.State().position); // written back, as rigs do

    // In world space the target's yaw no longer counts: (10, 0, 0) + (0, 5, -10) = (10, 5, -10).
    v.SetOffsetSpace(FollowOffsetSpace::World);
    Frames(1);
    EXPECT_LT(glm::length(v.State().position - glm::vec3(10.f, 5.f, -10.f)), 1e-4f);
}

TEST(VirtualCamera, DampingConvergesAtTheSameRateWhateverTheFrameRate) {
    auto run = [](float dt) {
        // Drops the player and camera of the run before, so both runs start from the same scene.
        SceneManager::Clear();
        auto& target = GameObject::Create("player").GetTransform();
        auto& v = MakeVirtual("follow", {}, 10);
        v.SetFollow(&target);
        v.SetOffsetSpace(FollowOffsetSpace::World);
        v.SetFollowOffset(glm::vec3(0.f));
        v.SetDamping(glm::vec3(0.5f, 0.f, 2.f));
        Frames(1, dt); // settles on the target at once
        target.SetPosition({10.f, 10.f, 10.f});
        // Rounded because 1 / dt may land just beside the whole number. 15 frames at 30 per second
        // and 60 at 120 both cover half a second.
        const int perSecond = static_cast<int>(std::lround(1.f / dt));
        Frames(perSecond / 2, dt);
        return v.State().position;
    };
    const glm::vec3 at30 = run(1.f / 30.f);
    const glm::vec3 at120 = run(1.f / 120.f);
    // The remaining distance shrinks exponentially, to 1% over the damping time. Half a second is
    // all of x's time but a quarter of z's 2 seconds, so 0.01^0.25, about 0.316, is left on z and
    // it stands near 6.84.
    EXPECT_NEAR(at30.x, 9.9f, 1e-3f); // 99% of the way after its damping time
    EXPECT_FLOAT_EQ(at30.y, 10.f);    // undamped axis
    EXPECT_LT(at30.z, 7.f);           // slower axis still on its way
    EXPECT_LT(glm::length(at30 - at120), 1e-3f);
}

TEST(VirtualCamera, FollowZoomDrivesTheFieldOfViewBetweenItsLimits) {
    auto& target = GameObject::Create("player").GetTransform();
    auto& v = MakeVirtual("follow", {0.f, 0.f, -10.f}, 10);
    v.SetLookAt(&target);
    auto& zoom = v.Zoom();
    zoom.enabled = true;
    zoom.minFov = 50.f;
    zoom.maxFov = 65.f;
    zoom.damping = 0.f;
    // Value mode maps 0 to 1 onto the limits: 50 + 0.5 * (65 - 50) = 57.5. A value of 3 is held at
    // the upper limit.
    zoom.mode = FollowZoomMode::Value;
    zoom.value = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(v.State().fieldOfView, 57.5f);
    zoom.value = 3.f;
    Frames(1);
    EXPECT_FLOAT_EQ(v.State().fieldOfView, 65.f);

    zoom.mode = FollowZoomMode::KeepWidth;
    // Lowered so that the 40 degrees expected at the end lie within the limits; a minimum of 50
    // would clamp them.
    zoom.minFov = 1.f;
    zoom.width = 20.f; // 20 units wide at 10 away: 90 degrees, clamped
    Frames(1);
    EXPECT_FLOAT_EQ(v.State().fieldOfView, 65.f);
    // Inverts fov = 2 * atan(width / (2 * distance)): about 7.28 units at distance 10 need 40
    // degrees.
    zoom.width = 2.f * 10.f * std::tan(glm::radians(20.f));
    Frames(1);
    EXPECT_NEAR(v.State().fieldOfView, 40.f, 1e-3f);
}

TEST(CameraBrain, ShowsTheHighestPriorityAndTheMostRecentOnTies) {
    auto rig = MakeRig();
    auto& a = MakeVirtual("a", {1.f, 0.f, 0.f}, 10);
    auto& b = MakeVirtual("b", {2.f, 0.f, 0.f}, 10);
    Frames(1);
    EXPECT_EQ(rig.brain.ActiveVirtualCamera(), &b); // enabled last
    EXPECT_FALSE(rig.brain.IsBlending());           // the first camera is a cut
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(2.f, 0.f, 0.f));

    a.SetPriority(11);
    Frames(1);
    EXPECT_EQ(rig.brain.ActiveVirtualCamera(), &a);
    // Restores the tie at 10, so the order among equal priorities decides again.
    a.SetPriority(10);
    b.MoveToTopOfPrioritySubqueue();
    Frames(1);
    EXPECT_EQ(rig.brain.ActiveVirtualCamera(), &b);
}

TEST(CameraBrain, BlendsFromTheOldCameraToTheNewWithEasing) {
    auto rig = MakeRig();
    rig.brain.SetDefaultBlend({CameraBlendStyle::EaseInOut, 1.f});
    auto& road = MakeVirtual("road", {0.f, 0.f, 0.f}, 100);
    road.SetFieldOfView(50.f);
    auto& challenge = MakeVirtual("challenge", {10.f, 0.f, 0.f}, 10);
    challenge.SetFieldOfView(70.f);
    // Holds (incoming, outgoing) pairs; the first activation has no camera to leave and reports
    // null.
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> switches;
    auto sub = rig.brain.CameraActivated().Add(
        [&](VirtualCamera* in, VirtualCamera* out) { switches.emplace_back(in, out); });
    Frames(1);
    EXPECT_EQ(rig.camera.FieldOfView(), 50.f);

    challenge.SetPriority(300);
    // The blend already advances on the frame it starts, so 30 frames are 0.5 s of its 1 s. The
    // easing is symmetric and stands at one half there: x is 5 between 0 and 10, the field of view
    // 60 between 50 and 70.
    Frames(30, 1.f / 60.f); // half the blend
    EXPECT_TRUE(rig.brain.IsBlending());
    EXPECT_NEAR(rig.camera.GetTransform().Position().x, 5.f, 1e-3f);
    EXPECT_NEAR(rig.camera.FieldOfView(), 60.f, 1e-3f);
    Frames(6); // eased: faster than linear (6.0) around the middle
    EXPECT_GT(rig.camera.GetTransform().Position().x, 6.3f);

    // Makes 61 frames in all, one more than the blend's 60, so rounding in the summed time cannot
    // leave it unfinished.
    Frames(25);
    EXPECT_FALSE(rig.brain.IsBlending());
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(10.f, 0.f, 0.f));
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0], std::make_pair(&road, static_cast<VirtualCamera*>(nullptr)));
    EXPECT_EQ(switches[1], std::make_pair(&challenge, &road));
}

TEST(CameraBrain, ACutOrACustomBlendOverridesTheDefault) {
    auto rig = MakeRig();
    // The entry gives the switch to finish a cut of its own.
    rig.brain.SetCustomBlends({{"", "finish", {CameraBlendStyle::Cut, 0.f}}});
    MakeVirtual("road", {0.f, 0.f, 0.f}, 10);
    auto& finish = MakeVirtual("finish", {0.f, 50.f, 0.f}, 5);
    Frames(1);
    finish.SetPriority(20);
    Frames(1);
    EXPECT_FALSE(rig.brain.IsBlending());
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(0.f, 50.f, 0.f));
}

TEST(CameraBrain, ASwitchDuringABlendStartsFromWhereTheCameraIs) {
    auto rig = MakeRig();
    rig.brain.SetDefaultBlend({CameraBlendStyle::Linear, 1.f});
    auto& a = MakeVirtual("a", {0.f, 0.f, 0.f}, 10);
    auto& b = MakeVirtual("b", {10.f, 0.f, 0.f}, 5);
    MakeVirtual("c", {10.f, 10.f, 0.f}, 1);
    Frames(1);
    b.SetPriority(20);
    Frames(30); // halfway to b
    const glm::vec3 mid = rig.camera.GetTransform().Position();
    // a has to go as well, since its priority of 10 would beat c's 1.
    a.SetEnabled(false);
    b.SetEnabled(false); // back to c, from the frozen midpoint
    Frames(1);
    const glm::vec3 next = rig.camera.GetTransform().Position();
    // The new blend runs from (5, 0, 0) to (10, 10, 0), about 11.2 units, so its first sixtieth
    // covers about 0.19. Starting from b's own pose would jump by about 5.
    EXPECT_LT(glm::length(next - mid), 0.5f); // no jump
    Frames(60);
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(10.f, 10.f, 0.f));
}

TEST(CameraBrain, DisabledBrainLeavesTheCameraAndCutsBackWhenEnabled) {
    auto rig = MakeRig();
    auto& road = MakeVirtual("road", {0.f, 0.f, 0.f}, 10);
    Frames(1);
    rig.brain.SetEnabled(false);
    rig.camera.GetTransform().SetPosition({100.f, 100.f, 100.f}); // a finish move takes over
    // road moves while the brain is off, so the last check can tell a fresh pose from one kept
    // from before.
    road.GetTransform().SetPosition({1.f, 2.f, 3.f});
    Frames(5);
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(100.f, 100.f, 100.f));
    rig.brain.SetEnabled(true);
    // A blend would still be under way after one frame; standing exactly on road's new position
    // shows a cut.
    Frames(1);
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(1.f, 2.f, 3.f));
}

TEST(CameraBrain, DestroyedVirtualCameraHandsOverAfterTheFrame) {
    Engine engine;
    auto rig = MakeRig();
    // With a cut, one frame is enough to reach low once high is gone.
    rig.brain.SetDefaultBlend({CameraBlendStyle::Cut, 0.f});
    auto& high = MakeVirtual("high", {0.f, 0.f, 0.f}, 10);
    MakeVirtual("low", {5.f, 0.f, 0.f}, 1);
    Frames(1);
    // Destroy is deferred: the camera stays listed until the engine's step carries it out.
    SceneManager::Destroy(&high.GetGameObject());
    EXPECT_EQ(VirtualCamera::All().size(), 2u);
    engine.Step(1.f / 60.f);
    EXPECT_EQ(VirtualCamera::All().size(), 1u);
    Frames(1);
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(5.f, 0.f, 0.f));
}

TEST(CameraImpulse, ShakesTheCameraThenDecaysToExactlyNothing) {
    auto rig = MakeRig();
    MakeVirtual("road", {0.f, 0.f, 0.f}, 10);
    auto& source = GameObject::Create("death").AddComponent<CameraImpulseSource>();
    // 0.2 s of duration and 0.3 s of decay make the 0.5 s that the 30 frames below cover.
    source.Definition().duration = 0.2f;
    source.Definition().decay = 0.3f;
    // Places the camera at the origin before the impulse, so its distance from there measures the
    // shake alone.
    Frames(1);
    source.GenerateImpulseWithForce(2.f);

    float peak = 0.f;
    for (int i = 0; i < 30; ++i) { // the half second of the shake
        Frames(1);
        peak = std::max(peak, glm::length(rig.camera.GetTransform().Position()));
        EXPECT_EQ(rig.brain.Output().position, glm::vec3(0.f)); // the pose itself is untouched
    }
    EXPECT_GT(peak, 0.5f);
    // Steps past the end, so rounding in the summed time cannot keep the impulse alive.
    Frames(2);
    EXPECT_EQ(CameraImpulses::ActiveCount(), 0);
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(0.f));
}

TEST(CameraImpulse, IsDeterministicAndHeardOnlyOnItsChannelsAndWithinRange) {
    auto offsetAfter = [](std::uint64_t seed, std::uint32_t mask, glm::vec3 origin) {
        // Clearing removes the impulse of the call before, and seeding restarts the random
        // sequence, so equal arguments must give equal offsets.
        CameraImpulses::Clear();
        Random::SetSeed(seed);
        CameraImpulseDefinition d;
        // Channels are matched by bits: 2 meets the masks 0xFF and 2 but shares no bit with 1.
        d.channel = 2;
        // Strength is full up to 10 units and fades to nothing over the next 10: at 15 the factor
        // is 1 - 5 / 10 = 0.5, at 25 it is zero.
        d.impactRadius = 10.f;
        d.dissipationDistance = 10.f;
        CameraImpulses::Add(origin, {0.f, 1.f, 0.f}, d);
        CameraImpulses::Advance(0.05f);
        return CameraImpulses::SignalAt(glm::vec3(0.f), mask);
    };
    const glm::vec3 a = offsetAfter(5, 0xFFu, {});
    EXPECT_NE(a, glm::vec3(0.f));
    EXPECT_EQ(offsetAfter(5, 0xFFu, {}), a);
    EXPECT_EQ(offsetAfter(5, 1u, {}), glm::vec3(0.f));
    EXPECT_NEAR(offsetAfter(5, 2u, {15.f, 0.f, 0.f}).y, a.y * 0.5f, 1e-5f); // halfway out of range
    EXPECT_EQ(offsetAfter(5, 2u, {25.f, 0.f, 0.f}), glm::vec3(0.f));
}

TEST(CameraRig, DampingAndBlendsPauseWithTheTimeScaleUnlessIgnored) {
    auto rig = MakeRig();
    auto& target = GameObject::Create("player").GetTransform();
    auto& v = MakeVirtual("follow", {}, 10);
    v.SetFollow(&target);
    v.SetOffsetSpace(FollowOffsetSpace::World);
    v.SetFollowOffset(glm::vec3(0.f));
    Frames(1);
    target.SetPosition({10.f, 0.f, 0.f});
    // At scale 0 the frames still tick but scaled time stands still, so the camera stays at the
    // origin although its target has moved.
    Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_EQ(rig.camera.GetTransform().Position(), glm::vec3(0.f));
    // The scale is still 0, but the rig now advances by the unscaled step, so the same 30 frames
    // are half a second of damping.
    CameraRig::SetIgnoreTimeScale(true);
    Frames(30);
    EXPECT_GT(rig.camera.GetTransform().Position().x, 5.f);
}
