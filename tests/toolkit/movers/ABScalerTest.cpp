/*
 * Runs an ABScaler between scale 1 and scale 2 and records every announced arrival as a letter in
 * turns, so the tests can check order as well as number. Frames steps the engine, which ticks the
 * scaler through the UpdateManager. The cases cover a single run, counted and endless loops, the
 * pause between loops, and the ways of stopping without an announcement.
 */
#include "toolkit/movers/ABScaler.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "toolkit/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using platform::GameObject;
using toolkit::ABScaler;

namespace {
constexpr float kFrame = 1 / 60.f;
constexpr glm::vec3 kScaleA{1.f};
constexpr glm::vec3 kScaleB{2.f};

class ABScalerTest : public testing::Test {
protected:
    ABScalerTest() {
        toolkit::UpdateManager::Init(engine);
        scaler.SetScales(kScaleA, kScaleB);
        scaler.GetTransform().SetLocalScale(kScaleA);
        subscriptions.push_back(scaler.OnScaleADone.Subscribe([this] { turns.push_back('A'); }));
        subscriptions.push_back(scaler.OnScaleBDone.Subscribe([this] { turns.push_back('B'); }));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(kFrame);
        }
    }
    glm::vec3 Scale() const { return scaler.GetTransform().LocalScale(); }

    platform::Engine engine;
    ABScaler& scaler = GameObject::Create("button").AddComponent<ABScaler>();
    std::vector<platform::Subscription> subscriptions;
    std::vector<char> turns;
};
} // namespace

TEST_F(ABScalerTest, ScalesOnceToItsTargetAndAnnouncesIt) {
    scaler.DoScaleB();
    Frames(120);
    EXPECT_EQ(turns, std::vector<char>{'B'});
    EXPECT_FALSE(scaler.IsRunning());
    // Asks only that most of the way was covered, since the run may end a little short of B.
    EXPECT_GT(Scale().x, 1.5f);
}

TEST_F(ABScalerTest, ALoopingScalerWithTwoLoopsTurnsTwiceThenStops) {
    scaler.SetLooping(true);
    // Counts single legs, not round trips: 2 gives one arrival at B and one at A, and the count is
    // used up to 0.
    scaler.LoopCount = 2;
    scaler.DoScaleB(); // from A: leaving A must not count as reaching it
    Frames(600);
    EXPECT_EQ(turns, (std::vector<char>{'B', 'A'}));
    EXPECT_FALSE(scaler.IsRunning());
    EXPECT_EQ(scaler.LoopCount, 0);
}

TEST_F(ABScalerTest, ANegativeLoopCountNeverStops) {
    scaler.SetLooping(true);
    scaler.DoScaleB();
    Frames(600); // ten seconds, about 0.4 s per leg
    // Ten seconds at about 0.4 s per leg make some 25 turns, so 10 leaves a wide margin.
    EXPECT_GT(turns.size(), 10u);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i], i % 2 == 0 ? 'B' : 'A') << "turn " << i;
    }
    EXPECT_TRUE(scaler.IsRunning());
    EXPECT_EQ(scaler.LoopCount, -1);
}

TEST_F(ABScalerTest, PausesBetweenLoops) {
    scaler.SetLooping(true);
    scaler.SetDelayBetweenLoops(0.5f);
    scaler.DoScaleB();
    // Steps one frame at a time so that the scale is read in the very frame of the turn, when the
    // pause begins.
    while (turns.empty()) {
        Frames(1);
    }
    const glm::vec3 turnedAt = Scale();
    // The pause of 0.5 s lasts 30 frames: 25 fall inside it, and 10 more reach past its end.
    Frames(25);
    EXPECT_EQ(Scale(), turnedAt) << "still waiting";
    Frames(10);
    EXPECT_LT(Scale().x, turnedAt.x) << "on the way back to A";
}

TEST_F(ABScalerTest, StopFiresNothingAndSnapsAnnounceNothing) {
    scaler.DoScaleB();
    Frames(5);
    scaler.Stop();
    const glm::vec3 stoppedAt = Scale();
    Frames(120);
    EXPECT_EQ(Scale(), stoppedAt);
    scaler.SnapToB();
    EXPECT_EQ(Scale(), kScaleB);
    scaler.SnapToA();
    EXPECT_EQ(Scale(), kScaleA);
    // Unlike ABMover's snaps, which fire their arrival events, these place the scale silently.
    EXPECT_TRUE(turns.empty());
}

TEST_F(ABScalerTest, ADisabledScalerStopsTicking) {
    scaler.SetLooping(true);
    scaler.DoScaleB();
    Frames(3);
    // Deactivates the whole object rather than just the component; the effect on ticking must be
    // the same.
    scaler.GetGameObject().SetActive(false);
    const glm::vec3 stoppedAt = Scale();
    Frames(120);
    EXPECT_EQ(Scale(), stoppedAt);
    EXPECT_TRUE(turns.empty());
}
