/*
 * Runs the five obstacle kinds in a headless game and checks their motion frame by frame. A
 * builder for each kind reads a parameter string and attaches the child transforms that the
 * obstacle moves; the test then calls Play or Stop, steps the game and compares poses. Frames
 * count as a sixtieth of a second, so 15 frames are a quarter of a second. Tests that cover all
 * kinds go through one table of builders and pose readers. The last test takes a registered
 * template through the state machine instead.
 */
#include "gameplay/content/ObstacleTemplates.h"
#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/IGameState.h"
#include "gameplay/obstacles/ObstacleType1.h"
#include "gameplay/obstacles/ObstacleType2.h"
#include "gameplay/obstacles/ObstacleType3.h"
#include "gameplay/obstacles/ObstacleType4.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenManager.h"
#include "support/HeadlessGame.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using platform::GameObject;
using platform::Transform;
using types::GameStateType;

namespace {

// Degrees between two orientations (0 to 180).
float AngleBetween(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same orientation, hence the absolute value. Rounding
    // can push the dot product just above 1, where acos gives NaN, hence the cap. For a quarter
    // turn the dot is about 0.707, the acos 45 degrees, and the result 90.
    const float dot = std::min(1.f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.f * std::acos(dot));
}

Transform& Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.GetTransform()).GetTransform();
}

// A refused parameter string is reported with its text, but the obstacle is still returned, so the
// test runs on.
template <class T> T& Make(const char* params) {
    auto& obstacle = GameObject::Create("Obstacle").AddComponent<T>();
    EXPECT_TRUE(obstacle.SetParams(params)) << params;
    return obstacle;
}

ObstacleType1& Spin(const char* params) {
    auto& spin = Make<ObstacleType1>(params);
    spin.SetObstacleTransform(Child(spin.GetGameObject(), "Pivot"));
    return spin;
}
ObstacleType2& Jaws(const char* params) {
    auto& jaws = Make<ObstacleType2>(params);
    jaws.SetJaws(Child(jaws.GetGameObject(), "Pt1"), Child(jaws.GetGameObject(), "Pt2"));
    return jaws;
}
ObstacleType3& Steps(const char* params) {
    auto& steps = Make<ObstacleType3>(params);
    steps.SetObstacleTransform(Child(steps.GetGameObject(), "Pivot"));
    return steps;
}
ObstacleType4& Wave(const char* params, int blocks) {
    auto& wave = Make<ObstacleType4>(params);
    wave.SetSubstrate(GameObject::Create("Substrate", &wave.GetTransform()));
    for (int i = 0; i < blocks; ++i) {
        Transform& block = Child(wave.GetGameObject(), "Block");
        // The starting height of 2 lies outside the height ranges used in these tests, so a block
        // the wave fails to move is noticed.
        block.SetLocalPosition({static_cast<float>(i), 2.f, 0.f});
        wave.AddBlock(block);
    }
    return wave;
}
ObstacleType5& Spinner(const char* params) {
    auto& spinner = Make<ObstacleType5>(params);
    spinner.SetObstacleTransform(Child(spinner.GetGameObject(), "Rotor"));
    return spinner;
}

class ObstacleMotionTest : public ::testing::Test {
protected:
    test::HeadlessGame game;
};

// A full turn ends where it began, so comparing the ends alone would also pass for an obstacle
// that stands still. The turn takes one second: 15 frames give 90 degrees, 30 give 180 and 60
// bring it back to the start.
TEST_F(ObstacleMotionTest, AFullRelativeTurnReallyTurnsAndComesBackToItsStart) {
    auto& spin = Spin("1;0;360;0");
    Transform& pivot = *spin.ObstacleTransform();
    const glm::quat start = pivot.LocalRotation();
    spin.Play();
    game.Step(15);
    EXPECT_NEAR(AngleBetween(start, pivot.LocalRotation()), 90.f, 3.f);
    game.Step(15);
    EXPECT_NEAR(AngleBetween(start, pivot.LocalRotation()), 180.f, 3.f);
    game.Step(30);
    EXPECT_NEAR(AngleBetween(start, pivot.LocalRotation()), 0.f, 3.f);
    // ...and goes on turning the same way about its own vertical.
    game.Step(15);
    // AngleBetween has no sign, so 90 degrees the other way would look the same. The turned
    // forward vector settles it: x is 1 for this direction and would be -1 for the opposite one,
    // and y stays 0 while the axis is vertical.
    const glm::vec3 forward = pivot.LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.f, 0.05f);
    EXPECT_NEAR(forward.y, 0.f, 1e-4f);
}

// What a kind's motion looks like from outside, to tell paused from moving.
struct MotionCase {
    const char* kind;
    // Each call builds a new obstacle, so tests share the table but not the objects.
    std::function<ObstacleGeneric&()> make;
    // Packs the moving values into one vector, so every kind can be compared in the same way. It
    // casts to the type that make in the same row returns, so the two must be changed together.
    std::function<glm::vec4(ObstacleGeneric&)> pose;
};

glm::vec4 QuatPose(Transform* t) {
    const glm::quat q = t->LocalRotation();
    return {q.x, q.y, q.z, q.w};
}

const std::vector<MotionCase>& MotionCases() {
    static const std::vector<MotionCase> cases{
        {"Type1", []() -> ObstacleGeneric& { return Spin("1;0;360;0"); },
         [](ObstacleGeneric& o) { return QuatPose(static_cast<ObstacleType1&>(o).ObstacleTransform()); }},
        {"Type2", []() -> ObstacleGeneric& { return Jaws("1;0.25;0.5;3;0"); },
         [](ObstacleGeneric& o) {
             // The jaws move along x, so one number for each is enough, and the two spare places
             // stay 0.
             auto& jaws = static_cast<ObstacleType2&>(o);
             return glm::vec4(jaws.Pt1()->LocalPosition().x, jaws.Pt2()->LocalPosition().x, 0.f, 0.f);
         }},
        {"Type3", []() -> ObstacleGeneric& { return Steps("1;0;90;0;0"); },
         [](ObstacleGeneric& o) { return QuatPose(static_cast<ObstacleType3&>(o).ObstacleTransform()); }},
        {"Type4", []() -> ObstacleGeneric& { return Wave("-0.5;0.5;1;3", 4); },
         [](ObstacleGeneric& o) {
             // Reads four blocks by index, so the wave in this row must be built with at least
             // four.
             const auto& blocks = static_cast<ObstacleType4&>(o).Blocks();
             return glm::vec4(blocks[0]->LocalPosition().y, blocks[1]->LocalPosition().y,
                              blocks[2]->LocalPosition().y, blocks[3]->LocalPosition().y);
         }},
        {"Type5", []() -> ObstacleGeneric& { return Spinner("90;True"); },
         [](ObstacleGeneric& o) { return QuatPose(static_cast<ObstacleType5&>(o).ObstacleTransform()); }},
    };
    return cases;
}

// Stop has nothing to pause yet, and it must neither move the obstacle nor start a tween. Poses
// are compared exactly, because an untouched transform keeps its very same values.
TEST_F(ObstacleMotionTest, StopBeforeTheFirstPlayLeavesEveryKindStill) {
    for (const auto& c : MotionCases()) {
        ObstacleGeneric& obstacle = c.make();
        const glm::vec4 before = c.pose(obstacle);
        obstacle.Stop();
        game.Step(30);
        EXPECT_EQ(c.pose(obstacle), before) << c.kind;
    }
    EXPECT_EQ(platform::TweenManager::ActiveCount(), 0u);
}

// Each kind runs for 10 frames, pauses, must hold its pose for 20 more, and then has to move again
// within 2 frames of the second Play.
TEST_F(ObstacleMotionTest, StopPausesWhereTheObstacleIsAndASecondPlayResumesIt) {
    for (const auto& c : MotionCases()) {
        ObstacleGeneric& obstacle = c.make();
        obstacle.Play();
        game.Step(10);
        // Counted anew for each kind, since obstacles from earlier rows stay in the scene. A
        // second Play that built new tweens beside the paused ones would raise this number.
        const std::size_t tweens = platform::TweenManager::ActiveCount();
        obstacle.Stop();
        game.Step(2); // a wave stops at its next step
        const glm::vec4 paused = c.pose(obstacle);
        game.Step(20);
        EXPECT_EQ(c.pose(obstacle), paused) << c.kind;
        obstacle.Play();
        game.Step(2);
        EXPECT_NE(c.pose(obstacle), paused) << c.kind << " did not move again";
        // Resumed, not rebuilt beside the old ones.
        EXPECT_EQ(platform::TweenManager::ActiveCount(), tweens) << c.kind;
        obstacle.GetGameObject().SetActive(false);
    }
}

// The last parameter is the delay in seconds. Without one the jaws move as soon as Play returns.
// With 0.5, that is 30 frames, a Stop after 10 frames falls inside the wait, and by frame 50 the
// other pair has been moving for about 20.
TEST_F(ObstacleMotionTest, JawsWithoutDelayOpenFromThePlayCallAndAStopDuringTheDelayCancelsTheStart) {
    auto& now = Jaws("0.5;0.25;1;3;0");
    now.Play();
    EXPECT_TRUE(now.IsMoving());
    game.Step(6);
    EXPECT_GT(now.Pt1()->LocalPosition().x, 0.5f);
    // The second jaw mirrors the first, so their x values differ in sign alone.
    EXPECT_FLOAT_EQ(now.Pt2()->LocalPosition().x, -now.Pt1()->LocalPosition().x);

    auto& later = Jaws("0.5;0.25;1;3;0.5");
    auto& cancelled = Jaws("0.5;0.25;1;3;0.5");
    later.Play();
    cancelled.Play();
    EXPECT_FALSE(later.IsMoving());
    game.Step(10);
    cancelled.Stop();
    game.Step(40);
    EXPECT_TRUE(later.IsMoving());
    EXPECT_GT(later.Pt1()->LocalPosition().x, 0.f);
    EXPECT_FALSE(cancelled.IsMoving());
    // Compared exactly with 0, since a cancelled start must not have moved the jaw at all.
    EXPECT_EQ(cancelled.Pt1()->LocalPosition().x, 0.f);
}

// One loop is a wait, a turn, a wait and a turn of half a second each, 120 frames in all. The
// steps add up to 24, 66, 117 and 120 frames, so the checks fall in the first wait, the second
// wait, just before the end and at the start of the next loop.
TEST_F(ObstacleMotionTest, AStepTurnWaitsTurnsToItsAngleWaitsAndTurnsToTwiceIt) {
    auto& steps = Steps("0.5;0;90;0;0.5");
    Transform& pivot = *steps.ObstacleTransform();
    steps.Play();
    game.Step(24); // 0.4 s: still waiting
    EXPECT_NEAR(AngleBetween(pivot.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.f, 0.5f);
    game.Step(42); // 1.1 s: turned, waiting
    EXPECT_NEAR(AngleBetween(pivot.LocalRotation(), Transform::QuatFromEuler({0, 90, 0})), 0.f, 1.f);
    game.Step(51); // 1.95 s: nearly at twice the angle
    // The second turn still has three frames to go here, so the tolerance is wider than in the
    // checks before it.
    EXPECT_NEAR(AngleBetween(pivot.LocalRotation(), Transform::QuatFromEuler({0, 180, 0})), 0.f, 2.f);
    game.Step(3); // the next loop starts from the pose the turns began in
    EXPECT_NEAR(AngleBetween(pivot.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.f, 0.5f);
}

// With both heights at 0.3 the wave has no range to move in. The blocks start at 2, so finding
// them at 0.3 shows that the wave placed them, and a NaN from an empty range would fail the
// comparison.
TEST_F(ObstacleMotionTest, AWaveWithEqualHeightsKeepsEveryBlockAtThatHeight) {
    auto& wave = Wave("0.3;0.3;5;1", 5);
    wave.Play();
    game.Step(30);
    for (const auto& block : wave.Blocks()) {
        EXPECT_FLOAT_EQ(block->LocalPosition().y, 0.3f);
    }
}

// Each block is checked on every one of the 200 frames, starting with the first, so the wave must
// bring all blocks down from their starting height of 2 within one step.
TEST_F(ObstacleMotionTest, AWaveKeepsItsBlocksBetweenItsHeightsAndADestroyedOneLosesItsSubstrate) {
    auto& wave = Wave("-0.5;1;0.8;2", 8);
    wave.Play();
    bool low = false, high = false;
    for (int frame = 0; frame < 200; ++frame) {
        game.Step();
        for (const auto& block : wave.Blocks()) {
            const float y = block->LocalPosition().y;
            ASSERT_GE(y, -0.5f);
            ASSERT_LE(y, 1.f);
            // The low end must be reached exactly, but the high end has a margin of 0.05, since a
            // frame can fall just before or after the peak.
            low = low || y == -0.5f;
            high = high || y > 0.95f;
        }
    }
    EXPECT_TRUE(low && high);
    wave.Destroy();
    EXPECT_FALSE(wave.Substrate()->ActiveSelf());
    EXPECT_FALSE(wave.IsWaving());
    // Show alone leaves the substrate off, and the Play after it brings it back.
    wave.Show();
    EXPECT_FALSE(wave.Substrate()->ActiveSelf());
    wave.Play();
    EXPECT_TRUE(wave.Substrate()->ActiveSelf());
}

struct NoState final : IGameState {
    void Enter() override {}
};

// Follows one obstacle through a whole round: launched, destroyed, failed, shown, back at the
// start and launched again. The rotor must move after each Launch and rest in between, although
// its parts are visible again from Show onwards.
TEST_F(ObstacleMotionTest, ADestroyedThenShownObstacleShowsItsPartsButStaysStillUntilTheNextLaunch) {
    auto& machine = GameObject::Create("Machine").AddComponent<GameStateMachine>();
    for (auto type : {GameStateType::Start, GameStateType::Launch, GameStateType::Fail}) {
        machine.RegisterState(type, std::make_unique<NoState>());
    }
    // The templates must be registered before Instantiate can find the sweeper by its path.
    ObstacleTemplates::RegisterAll();
    auto* object = platform::Templates::Instantiate("Levels/Obstacles/Sweeper");
    ASSERT_NE(object, nullptr);
    auto& sweeper = *object->GetComponent<ObstacleType5>();
    ASSERT_EQ(sweeper.DestroyEffects().size(), 1u);
    DestroyEffect& pieces = *sweeper.DestroyEffects()[0].Get();
    EXPECT_GT(pieces.PieceCount(), 0u);
    // The broken pieces exist from the start but are switched off; Destroy swaps them with the
    // visible parts, and Show swaps them back.
    EXPECT_FALSE(pieces.Root()->ActiveSelf());

    machine.SetState(GameStateType::Launch);
    Transform& rotor = *sweeper.ObstacleTransform();
    game.Step(10);
    glm::quat pose = rotor.LocalRotation();
    // More than 5 degrees after 10 frames proves that Launch set the rotor turning, which gives
    // the later stillness check its meaning.
    EXPECT_GT(AngleBetween(pose, glm::quat(1, 0, 0, 0)), 5.f);

    sweeper.Destroy();
    EXPECT_TRUE(pieces.Root()->ActiveSelf());
    for (const auto& part : sweeper.PartsToHide()) {
        EXPECT_FALSE(part->ActiveSelf());
    }
    game.Step(10);
    machine.SetState(GameStateType::Fail);
    sweeper.Show();
    EXPECT_FALSE(pieces.Root()->ActiveSelf());
    for (const auto& part : sweeper.PartsToHide()) {
        EXPECT_TRUE(part->ActiveSelf());
    }
    machine.SetState(GameStateType::Start);
    // The pose is taken again after Start and then compared exactly over 30 frames, so even a slow
    // leftover motion would be caught.
    pose = rotor.LocalRotation();
    game.Step(30);
    EXPECT_EQ(rotor.LocalRotation(), pose);
    machine.SetState(GameStateType::Launch);
    game.Step(10);
    EXPECT_GT(AngleBetween(rotor.LocalRotation(), pose), 5.f);
}

} // namespace
