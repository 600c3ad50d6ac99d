/*
 * Steps the simulation by a fixed 0.02 seconds and compares body motion with values worked out by
 * hand: free fall, force modes, resting contact, friction, constraints and layer filtering. Forces
 * and velocities are set first, then Simulate applies them, and the results are read from the body
 * or its transform. Tests that leave gravity alone count on the default of 9.81 downwards.
 */
#include "PhysicsTestObjects.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>

using namespace stopgo::platform;
using namespace stopgo::platform::testing_physics;

namespace {
constexpr float kStep = 0.02f;

// Rounds to the nearest number of steps, because the float division can land just under a whole
// number and a plain cast would then lose a step. RunFor(0.98f) gives 49 steps.
void RunFor(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) {
        Physics::Simulate(kStep);
    }
}

// The body gets no collider, so it moves freely and touches nothing.
Rigidbody& FreeBody(glm::vec3 position) {
    auto& o = GameObject::Create("body");
    o.GetTransform().SetPosition(position);
    return o.AddComponent<Rigidbody>();
}
} // namespace

TEST(Rigidbody, FallsWithGravityIntegratedEachStep) {
    auto& body = FreeBody({0, 100, 0});
    Physics::Simulate(kStep);
    EXPECT_NEAR(body.Velocity().y, -9.81f * kStep, 1e-5f);
    // Together with the first step this makes 50, one second of fall. The distances of the steps
    // add up to 9.81 * 0.0004 * 1275, about 5.0, against 4.905 from the formula, which is why the
    // position check below needs its wide tolerance.
    RunFor(0.98f);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the distance fallen is a little more than g t^2 / 2.
    EXPECT_NEAR(body.Position().y, 100.f - 0.5f * 9.81f, 0.15f);

    Physics::SetGravity({0, -100, 0});
    const float before = body.Velocity().y;
    Physics::Simulate(kStep);
    EXPECT_NEAR(body.Velocity().y - before, -100.f * kStep, 1e-3f);
}

TEST(Rigidbody, ForceModesScaleByMassAndTimeAsDocumented) {
    // Without gravity, the velocity shows the push alone.
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step for a push of 10 on a body of mass 2
    };
    // The expected speeds are 0.1, 0.2, 5 and 10: mass divides in Force and Impulse, and the step
    // time multiplies in Force and Acceleration.
    for (const Case& c :
         {Case{ForceMode::Force, 10.f / 2.f * kStep}, Case{ForceMode::Acceleration, 10.f * kStep},
          Case{ForceMode::Impulse, 10.f / 2.f}, Case{ForceMode::VelocityChange, 10.f}}) {
        auto& body = FreeBody({0, 0, 0});
        body.SetMass(2.f);
        body.AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body.Velocity().x, 0.f) << "forces wait for the next step";
        Physics::Simulate(kStep);
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        Physics::Simulate(kStep);
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-5f) << "a force lasts one step only";
        // Removes the body at once, so that the next case does not start with it still in the
        // simulation.
        SceneManager::DestroyImmediate(&body.GetGameObject());
    }
}

TEST(Rigidbody, KinematicBodiesIgnoreGravityAndForcesAndSwitchingDropsVelocity) {
    auto& body = FreeBody({0, 0, 0});
    // At the default mass of 1 this gives 60 units a second, less about 0.2 for one step of
    // gravity.
    body.AddForce({0, 60, 0}, ForceMode::Impulse);
    Physics::Simulate(kStep);
    ASSERT_GT(body.Velocity().y, 50.f);

    body.SetIsKinematic(true);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.f));
    const glm::vec3 held = body.Position();
    // Pushed while kinematic: the impulse must be dropped, not stored until the body turns dynamic
    // again.
    body.AddForce({0, 60, 0}, ForceMode::Impulse);
    RunFor(0.5f);
    EXPECT_EQ(body.Position(), held);

    body.SetIsKinematic(false);
    Physics::Simulate(kStep);
    EXPECT_NEAR(body.Velocity().y, -9.81f * kStep, 1e-5f) << "no impulse was kept from the kinematic time";
}

TEST(Rigidbody, FallsAndRestsOnABox) {
    MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ball = MakeSphere("ball", {0, 3, 0}, 0.5f);
    auto& ballBody = AddBody(ball, false);
    auto& crate = MakeBox("crate", {3, 5, 0}, {1, 1, 1});
    auto& crateBody = AddBody(crate, false);

    // The ball falls 2.5 units in about 0.7 seconds and the crate 4.5 in just under 1, which
    // leaves about two seconds to settle. Both then rest half their height above the ground's top
    // at y 0.
    RunFor(3.f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.01f);
    EXPECT_LT(glm::length(ballBody.Velocity()), 0.01f);
    EXPECT_LT(glm::length(crateBody.Velocity()), 0.01f);
    const glm::vec3 rest = crate.GetTransform().Position();
    RunFor(1.f);
    EXPECT_LT(glm::distance(crate.GetTransform().Position(), rest), 1e-3f) << "a resting body stays put";
}

TEST(Rigidbody, BoxesStack) {
    MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& lower = MakeBox("lower", {0, 1, 0}, {1, 1, 1});
    AddBody(lower, false);
    // Set 0.2 to the side, its centre still lies over the lower box, so it must come to rest
    // without sliding or tipping.
    auto& upper = MakeBox("upper", {0.2f, 3, 0}, {1, 1, 1});
    AddBody(upper, false);
    RunFor(3.f);
    EXPECT_NEAR(lower.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(upper.GetTransform().Position().y, 1.5f, 0.03f);
    EXPECT_NEAR(upper.GetTransform().Position().x, 0.2f, 0.01f);
}

TEST(Rigidbody, FastBodiesDoNotTunnelThroughThinGround) {
    Physics::SetGravity({0, -100, 0});
    MakeBox("road", {0, -0.25f, 0}, {20, 0.5f, 20});
    auto& piece = MakeBox("piece", {0, 0.5f, 0}, {0.3f, 0.3f, 0.3f});
    auto& body = AddBody(piece, false);
    // At 60 units a second one step covers 1.2 units, more than the road's 0.5 and the piece's 0.3
    // together, so testing end positions alone could miss the road.
    body.AddForce({0, 60, 0}, ForceMode::VelocityChange); // flies about 18 up, lands at 60 units a second
    RunFor(2.f);
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.15f, 0.03f);
}

TEST(Rigidbody, FrictionStopsASlidingBody) {
    MakeBox("ground", {0, -0.5f, 0}, {100, 1, 100});
    // Starts with its bottom face exactly on the ground, so friction acts from the beginning.
    auto& crate = MakeBox("crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& body = AddBody(crate, false);
    body.SetVelocity({5, 0, 0});
    RunFor(2.f);
    EXPECT_LT(std::abs(body.Velocity().x), 1e-3f);
    // mu 0.6 at g 9.81 stops 5 units a second in about 0.85 s, after about 2.1 units.
    EXPECT_NEAR(crate.GetTransform().Position().x, 25.f / (2.f * 0.6f * 9.81f), 0.2f);
}

TEST(Rigidbody, ConstraintsFreezeAxes) {
    auto& body = FreeBody({0, 0, 0});
    // Gravity stays on and a spin is set below, so both frozen parts have something to resist,
    // while x stays free.
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({1, 0, 0});
    body.SetAngularVelocity({0, 3, 0});
    RunFor(1.f);
    EXPECT_NEAR(body.Position().x, 1.f, 1e-3f);
    EXPECT_EQ(body.Position().y, 0.f);
    EXPECT_NEAR(glm::dot(body.Rotation(), glm::quat(1, 0, 0, 0)), 1.f, 1e-6f);
}

TEST(Rigidbody, AngularVelocityTurnsTheBody) {
    auto& body = FreeBody({0, 0, 0});
    body.SetUseGravity(false);
    // Drag would slow the spin and leave the turn short of 90 degrees.
    body.SetAngularDrag(0.f);
    body.SetAngularVelocity({0, glm::half_pi<float>(), 0});
    RunFor(1.f);
    const glm::vec3 forward = body.Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.f, 0.01f) << "a quarter turn about Y takes +Z to +X";
}

TEST(Rigidbody, KinematicBodiesPushDynamicOnesButNotTheOtherWay) {
    Physics::SetGravity({0, 0, 0});
    auto& pusher = MakeBox("pusher", {0, 0, 0}, {1, 1, 1});
    AddBody(pusher, true);
    auto& crate = MakeBox("crate", {1.2f, 0, 0}, {1, 1, 1});
    auto& crateBody = AddBody(crate, false);
    crateBody.SetVelocity({-1, 0, 0});
    // Moves the box 0.05 a step, or 2.5 units a second, up to x 0.95. The crate's centre then
    // belongs at 0.95 + 0.5 + 0.5 = 1.95, so the bound of 1.9 allows a slight overlap.
    for (float x = 0.f; x < 1.f; x += 0.05f) {
        pusher.GetTransform().SetPosition({x, 0, 0});
        Physics::Simulate(kStep);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.95f, 1e-5f);
    EXPECT_GT(crate.GetTransform().Position().x, 1.9f) << "pushed ahead of the kinematic box";
}

TEST(Rigidbody, BodiesRespectTheLayerMatrix) {
    constexpr int kPieces = 10;
    MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ghost = MakeSphere("ghost", {0, 1, 0}, 0.5f, kPieces);
    AddBody(ghost, false);
    // The ground is on layer 0, so this pair lets the ghost through. One second of fall from y 1
    // ends near -4.
    Physics::IgnoreLayerCollision(0, kPieces);
    RunFor(1.f);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.f);
}

TEST(Rigidbody, BadSettingsAreLoggedAndIgnored) {
    auto& body = FreeBody({0, 0, 0});
    int errors = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error ? 1 : 0; });
    body.SetMass(0.f);
    body.SetMass(-1.f);
    body.SetDrag(-2.f);
    Log::SetSink({});
    EXPECT_EQ(errors, 3);
    // Refused values leave the settings as they were, here at their defaults.
    EXPECT_EQ(body.Mass(), 1.f);
    EXPECT_EQ(body.Drag(), 0.f);
}

TEST(Rigidbody, ADisabledBodyStandsStillAndMovesAgainWhenEnabled) {
    auto& body = FreeBody({0, 0, 0});
    auto& other = FreeBody({5, 0, 0}); // registered after, so removing the first reorders the registry
    body.SetEnabled(false);
    RunFor(0.5f);
    EXPECT_EQ(body.Position().y, 0.f);
    EXPECT_LT(other.Position().y, 0.f);
    EXPECT_EQ(Physics::BodyCount(), 1u);
    body.SetEnabled(true);
    // Switching the other body off and on takes it out of the registry and adds it again; the
    // count must not lose or double an entry.
    other.SetEnabled(false);
    other.SetEnabled(true);
    EXPECT_EQ(Physics::BodyCount(), 2u);
    RunFor(0.5f);
    EXPECT_LT(body.Position().y, 0.f);
}
