/*
 * Plays whole frames of a run and checks what touches, obstacles, the finish, focus changes and
 * placement do to the character's position, speed and signals. A test builds its own RunRig, which
 * arrives launched and standing at the Start point, then drives it with touches and frame steps.
 * ExpectedTravel is a separate model of the speed ramp that the measured distance is held against.
 * Input, lock and session state are reached through static members, so a test that needs another
 * starting value sets it after the rig is built.
 */
#include "RunRig.h"

#include "frame/hub/Hub.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/InputController.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/CustomTrail.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace stopgo::gameplay {
namespace {

using testing::RunRig;
using types::GameStateType;

constexpr float kDt = test::HeadlessGame::kStep;

// The run as the controller defines it, worked out independently: a ramp set in a frame takes its
// first step (the start speed) at once and one more step each following frame, after the frame's
// movement; the character moves each frame at the speed the previous step left.
float ExpectedTravel(int pressFrame, int releaseFrame, int frames, float moveSpeed = 100.f,
                     float duration = 0.25f) {
    // Take a hold that starts in frame 0. That frame moves 0 and leaves elapsed at one kDt. Frame
    // 1 still moves at speed 0, then sets the speed to 100 x kDt / 0.25 = 400 x kDt, so frame 2 is
    // the first to add distance.
    float speed = 0.f, distance = 0.f;
    struct Ramp {
        bool active = false;
        float start = 0.f, end = 0.f, elapsed = 0.f;
    } ramp;
    // A new ramp starts from whatever speed the last one reached, so a release halfway up slows
    // from there and not from moveSpeed. The first step is taken in here, which is why the loop
    // below skips a fresh ramp: it would otherwise step twice in one frame.
    auto begin = [&](float end) {
        ramp = {true, speed, end, 0.f};
        speed = ramp.start;
        ramp.elapsed += kDt;
    };
    for (int frame = 0; frame < frames; ++frame) {
        const bool fresh = frame == pressFrame || frame == releaseFrame;
        if (frame == pressFrame) {
            begin(moveSpeed);
        } else if (frame == releaseFrame) {
            begin(0.f);
        }
        // Movement has to come before the ramp step; swapping them would shift the ramp one frame
        // earlier and break the match with the controller.
        distance += speed * kDt;
        if (ramp.active && !fresh) {
            if (ramp.elapsed < duration) {
                speed = ramp.start + std::clamp(ramp.elapsed / duration, 0.f, 1.f) * (ramp.end - ramp.start);
                ramp.elapsed += kDt;
            } else {
                speed = ramp.end;
                ramp.active = false;
            }
        }
    }
    return distance;
}

struct Counter {
    int count = 0;
    platform::Subscription subscription;
};

Counter Count(toolkit::SignalsFramework::Signal<>& signal) {
    Counter counter;
    counter.subscription = signal.Subscribe([c = &counter.count] { ++*c; });
    return counter;
}

// Both counts include the frame that Press and Release each take. ShortHold is 1 frame for the
// press, 5 more held, 1 for the release and 53 after it, 60 in total, with the release in frame 6
// counted from 0.
struct TravelCase {
    const char* name;
    int holdFrames;
    int totalFrames;
};

class PlayerTravelTest : public ::testing::TestWithParam<TravelCase> {};

TEST_P(PlayerTravelTest, HeldFramesMoveTheCharacterByTheRampedDistance) {
    RunRig rig;
    const TravelCase& c = GetParam();
    rig.Press();
    rig.Step(c.holdFrames - 1);
    rig.Release();
    rig.Step(c.totalFrames - c.holdFrames - 1);
    EXPECT_NEAR(rig.Travelled(), ExpectedTravel(0, c.holdFrames, c.totalFrames), 1e-3f);
    EXPECT_EQ(rig.player->Speed(), 0.f);
    EXPECT_EQ(rig.player->CurrentSpeed(), 0.f);
}

// Released within the ramp, after it, and one frame after the press (a tap).
INSTANTIATE_TEST_SUITE_P(Holds, PlayerTravelTest,
                         ::testing::Values(TravelCase{"ShortHold", 6, 60}, TravelCase{"LongHold", 90, 150},
                                           TravelCase{"Tap", 1, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Down and up are queued before the same step, yet must come out in different frames. That makes
// the case equal to ExpectedTravel(0, 1, 41), where both ramps start at speed 0 and the expected
// distance is 0.
TEST(PlayerRunTest, ATapShorterThanAFrameReachesTheRunAsAPressAndAReleaseAndLeavesItStopped) {
    RunRig rig;
    Counter downs = Count(InputController::PointerDown);
    Counter ups = Count(InputController::PointerUp);
    platform::Input::QueuePointerDown(rig.game.ScreenCenter());
    platform::Input::QueuePointerUp(rig.game.ScreenCenter());
    rig.Step();
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(ups.count, 0);
    rig.Step(40);
    EXPECT_EQ(ups.count, 1);
    EXPECT_FALSE(InputController::PointerDownActive());
    // The release replaces the ramp before its first step up: the character never gets going.
    EXPECT_NEAR(rig.Travelled(), ExpectedTravel(0, 1, 41), 1e-4f);
    EXPECT_EQ(rig.player->Speed(), 0.f);
    EXPECT_EQ(rig.player->CurrentSpeed(), 0.f);
}

TEST(PlayerRunTest, PressingAgainWithinARampContinuesFromTheCurrentSpeed) {
    RunRig rig;
    rig.Press();
    rig.Step(20);
    rig.Release();
    rig.Step(2);
    // The speed must lie strictly between the ends of the ramp: at 0 a continued ramp would look
    // like a restarted one, and at 100 nothing would be left to climb.
    const float speedAtPress = rig.player->Speed();
    ASSERT_GT(speedAtPress, 0.f);
    ASSERT_LT(speedAtPress, 100.f);
    std::vector<float> speeds;
    // Subscribed only now, so the list holds just the speeds of the second climb.
    auto watch = PlayerController::SpeedChanged.Subscribe([&](float s) { speeds.push_back(s); });
    rig.Press();
    rig.Step(3);
    ASSERT_FALSE(speeds.empty());
    EXPECT_FLOAT_EQ(speeds.front(), speedAtPress);
    EXPECT_TRUE(std::is_sorted(speeds.begin(), speeds.end()));
}

TEST(PlayerRunTest, ProgressIsAnnouncedOnlyWhenItChanges) {
    RunRig rig;
    std::vector<float> announced;
    auto watch = frame::Data::Hub::LevelProgressChanged.Subscribe([&](float p) { announced.push_back(p); });
    rig.Step(30);
    EXPECT_TRUE(announced.empty());
    rig.Press();
    rig.Step(30);
    const std::size_t running = announced.size();
    // 31 frames have passed with the finger down, but the first of them move at speed 0 and
    // announce nothing, hence a floor and not an exact count.
    EXPECT_GT(running, 20u);
    EXPECT_TRUE(std::adjacent_find(announced.begin(), announced.end()) == announced.end());
    EXPECT_TRUE(std::is_sorted(announced.begin(), announced.end()));
    rig.Release();
    rig.Step(60);
    const std::size_t stopped = announced.size();
    rig.Step(30);
    EXPECT_EQ(announced.size(), stopped);
    // Progress is the share of the 290 units from Start to Finish: at position 155 it is 145 / 290
    // = 0.5.
    const float expected =
        (rig.player->AbsolutePosition() - RunRig::kStartZ) / (RunRig::kFinishZ - RunRig::kStartZ);
    EXPECT_FLOAT_EQ(announced.back(), expected);
    EXPECT_FLOAT_EQ(frame::Data::GameValues::CurrentProgress(), expected);
}

TEST(PlayerRunTest, NoTouchCountsWhileTheInGameScreenIsNotCurrent) {
    RunRig rig;
    frame::UIRuntimeData::SetGameUIEnabled(false);
    Counter downs = Count(InputController::PointerDown);
    rig.Press();
    rig.Step(30);
    EXPECT_EQ(downs.count, 0);
    EXPECT_FALSE(InputController::PointerDownActive());
    EXPECT_EQ(rig.Travelled(), 0.f);
    // Back on the in-game screen, the finger still held raises nothing until it is pressed again.
    frame::UIRuntimeData::SetGameUIEnabled(true);
    rig.Step(10);
    EXPECT_EQ(rig.Travelled(), 0.f);
    rig.Release();
    rig.Press();
    rig.Step(10);
    EXPECT_EQ(downs.count, 1);
    EXPECT_GT(rig.Travelled(), 0.f);
}

TEST(PlayerRunTest, TheFirstPlacementSinceStartUpIgnoresTouchesForASecond) {
    RunRig rig;
    // The rig marks the session as started so that its own placement does not lock the controls;
    // clearing the mark makes the next PlaceOnStart count as the first again.
    frame::Data::GameValues::SetAlreadyStartInThisSession(false);
    rig.player->PlaceOnStart();
    EXPECT_TRUE(PlayerController::DisableControlling());
    EXPECT_TRUE(frame::Data::GameValues::AlreadyStartInThisSession());
    // A second placement in the same frame (the level load's two) lets go at once.
    rig.player->PlaceOnStart();
    EXPECT_FALSE(PlayerController::DisableControlling());

    frame::Data::GameValues::SetAlreadyStartInThisSession(false);
    rig.player->PlaceOnStart();
    rig.Press();
    rig.Step(50);
    EXPECT_EQ(rig.Travelled(), 0.f);
    rig.Step(15);
    EXPECT_FALSE(PlayerController::DisableControlling());
    rig.Release();
    rig.Press();
    rig.Step(10);
    EXPECT_GT(rig.Travelled(), 0.f);
}

TEST(PlayerRunTest, AHitStopsTheRunBreaksTheCharacterApartAndReportsOnceTheEffectEnds) {
    RunRig rig;
    ObstacleGeneric& obstacle = rig.AddObstacle(60.f);
    Counter hits = Count(PlayerController::HitObstacle);
    Counter destroyed = Count(PlayerController::Destroyed);
    rig.Press();
    ASSERT_TRUE(rig.RunUntil([&] { return hits.count > 0; }, 120));
    const float hitAt = rig.player->AbsolutePosition();
    // The capsule (radius 0.45) meets the box (half depth 1) a frame or two before its centre would.
    EXPECT_NEAR(hitAt, 60.f, 3.f);
    rig.Step(2);
    EXPECT_EQ(rig.player->Speed(), 0.f);
    EXPECT_TRUE(PlayerController::DisableControlling());
    EXPECT_FALSE(rig.character->Model()->GetGameObject().ActiveInHierarchy());
    // Still holding: nothing moves while the pieces fly.
    rig.Step(60);
    EXPECT_EQ(destroyed.count, 0);
    EXPECT_LT(rig.player->AbsolutePosition() - hitAt, 2.f);
    ASSERT_TRUE(rig.RunUntil([&] { return destroyed.count > 0; }, 90));
    EXPECT_EQ(hits.count, 1);
    EXPECT_EQ(destroyed.count, 1);
    (void)obstacle;
}

// Equal positions make both boxes meet the capsule together. The 240 frames are run without
// stopping early, so that a late second Destroyed would still be counted.
TEST(PlayerRunTest, TwoObstaclesTouchedInTheSameStepStartOneHit) {
    RunRig rig;
    rig.AddObstacle(60.f);
    rig.AddObstacle(60.f);
    Counter hits = Count(PlayerController::HitObstacle);
    Counter destroyed = Count(PlayerController::Destroyed);
    rig.Press();
    rig.Step(240);
    EXPECT_EQ(hits.count, 1);
    EXPECT_EQ(destroyed.count, 1);
}

TEST(PlayerRunTest, AReviveHidesTheObstacleAndTheCharacterStandsUntilTheNextTouch) {
    RunRig rig;
    ObstacleGeneric& obstacle = rig.AddObstacle(60.f);
    Counter hits = Count(PlayerController::HitObstacle);
    Counter destroyed = Count(PlayerController::Destroyed);
    rig.Press();
    ASSERT_TRUE(rig.RunUntil([&] { return destroyed.count > 0; }, 400));
    rig.Release();

    frame::Data::Hub::Revive.Fire();
    EXPECT_FALSE(PlayerController::DisableControlling());
    // CurrentSpeed is back at MoveSpeed right after the revive although the character stands
    // still, so it is no sign of movement here.
    EXPECT_FLOAT_EQ(rig.player->CurrentSpeed(), rig.player->MoveSpeed());
    EXPECT_FALSE(obstacle.PartsToHide().front()->ActiveSelf());
    rig.Step(2);
    EXPECT_TRUE(rig.character->Model()->GetGameObject().ActiveInHierarchy());
    const float standing = rig.player->AbsolutePosition();
    rig.Step(30);
    EXPECT_EQ(rig.player->AbsolutePosition(), standing);

    rig.Press();
    rig.Step(60);
    // The box ends at 61, so a position past 62 with the hit count still at 1 shows that the
    // hidden hitbox was crossed without contact.
    EXPECT_GT(rig.player->AbsolutePosition(), 62.f);
    EXPECT_EQ(hits.count, 1);
}

TEST(PlayerRunTest, TheFinishIsReportedOnceAndTheRunOutEndsFiftyUnitsBeyondIt) {
    RunRig rig;
    Counter finishes = Count(PlayerController::FinishReached);
    Counter attractions = Count(PlayerController::AttractionReached);
    std::vector<float> progress;
    auto watch = frame::Data::Hub::LevelProgressChanged.Subscribe([&](float p) { progress.push_back(p); });
    rig.Press();
    ASSERT_TRUE(rig.RunUntil([&] { return finishes.count > 0; }, 400));
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_TRUE(PlayerController::DisableControlling());
    // Lifting the finger does not stop the run-out.
    rig.Release();
    rig.Step(5);
    EXPECT_GT(rig.player->Speed(), 99.f);
    ASSERT_TRUE(rig.RunUntil([&] { return attractions.count > 0; }, 120));
    rig.Step(30);
    const float beyond = rig.player->AbsolutePosition() - RunRig::kFinishZ;
    EXPECT_GE(beyond, 50.f);
    // The character moves in whole frames, so it may overshoot the 50 units, here by up to two
    // frames at speed 100.
    EXPECT_LE(beyond, 50.f + 2.f * 100.f * kDt);
    EXPECT_EQ(rig.player->Speed(), 0.f);
    EXPECT_EQ(finishes.count, 1);
    EXPECT_EQ(attractions.count, 1);
    // The run-out ends near 300 + 50 = 350, short of the Attraction point at 380, although
    // AttractionReached has been raised.
    EXPECT_LT(rig.player->AbsolutePosition(), RunRig::kAttractionZ);
}

TEST(PlayerRunTest, LosingFocusStopsTheRunAndGettingItBackDoesNotRestartIt) {
    RunRig rig;
    std::vector<bool> lost;
    auto watch = InputController::LostFocus.Subscribe([&](bool l) { lost.push_back(l); });
    rig.Press();
    rig.Step(40);
    platform::Input::QueueFocusChanged(false);
    rig.Step(2);
    EXPECT_EQ(rig.player->Speed(), 0.f);
    const float stoppedAt = rig.player->AbsolutePosition();
    platform::Input::QueueFocusChanged(true);
    rig.Step(30);
    EXPECT_EQ(rig.player->AbsolutePosition(), stoppedAt);
    // Exactly one entry: LostFocus is raised with true on the loss and not again with false on the
    // return.
    EXPECT_EQ(lost, std::vector<bool>{true});
    EXPECT_FALSE(InputController::PointerDownActive());
}

TEST(PlayerRunTest, LosingFocusWithTheFingerHeldDuringTheRunOutDoesNotStrandTheLevelInFinish) {
    RunRig rig;
    Counter attractions = Count(PlayerController::AttractionReached);
    auto toFinish =
        PlayerController::FinishReached.Subscribe([&] { rig.states->SetState(GameStateType::Finish); });
    rig.Press();
    ASSERT_TRUE(rig.RunUntil([&] { return GameStateMachine::CurrentState() == GameStateType::Finish; }, 400));
    rig.Step(3);
    platform::Input::QueueFocusChanged(false);
    rig.Step(2);
    EXPECT_EQ(rig.player->Speed(), 0.f);
    // Unlike a normal run, which stays stopped, the run-out only pauses here and must pick up by
    // itself once focus returns.
    rig.Step(30);
    EXPECT_EQ(attractions.count, 0);
    platform::Input::QueueFocusChanged(true);
    ASSERT_TRUE(rig.RunUntil([&] { return attractions.count > 0; }, 120));
    EXPECT_GE(rig.player->AbsolutePosition() - RunRig::kFinishZ, 50.f);
}

TEST(PlayerRunTest, PlacingOnStartPutsTheCharacterBackWithTheTrailFromTheRoadStart) {
    RunRig rig;
    rig.Press();
    rig.Step(60);
    rig.Release();
    rig.Step(30);
    rig.player->PlaceOnStart();
    EXPECT_FLOAT_EQ(rig.player->AbsolutePosition(), RunRig::kStartZ);
    EXPECT_FLOAT_EQ(frame::Data::GameValues::CurrentProgress(), 0.f);
    // ceil(0.45 x 10) points from the road's start up to the character, at the trail's height.
    ASSERT_NE(rig.character->CustomTrail(), nullptr);
    const platform::LineRenderer* line = rig.character->CustomTrail()->Line();
    // 4.5 rounded up gives 5 points, indices 0 to 4. The first lies where the road begins, at z =
    // 0, and the last at the Start point, z = 10.
    ASSERT_EQ(line->PositionCount(), 5);
    constexpr float h = PlayerController::kTrailHeight;
    EXPECT_EQ(line->GetPosition(0), glm::vec3(0.f, h, 0.f));
    EXPECT_EQ(line->GetPosition(4), glm::vec3(0.f, h, 10.f));
    EXPECT_TRUE(rig.character->Model()->GetGameObject().ActiveInHierarchy());
}

} // namespace
} // namespace stopgo::gameplay
