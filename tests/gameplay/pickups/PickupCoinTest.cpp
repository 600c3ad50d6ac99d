/*
 * Runs coins and moving coins in a headless game with real templates, pool and sound, and checks
 * collecting, restarting, spinning and moving along a path. The fixture sets up the scene, and
 * Place creates a coin and registers it with LevelPickUps, whose ShowHiddenObjects later plays the
 * part of a level restart. PickUpBy is called directly instead of through a physics contact.
 * Timings are counted in steps of 1/60 second, and the first step after placing a coin is needed
 * for its own start-up before the timed part begins.
 */
#include "frame/hub/Hub.h"
#include "gameplay/content/PickUpTemplates.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/pickups/PickupCoin.h"
#include "gameplay/pickups/PickupMovingCoin.h"
#include "gameplay/player/PlayerController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundGroupPlayer.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessGame.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolingExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using frame::Data::Hub;
using platform::GameObject;

namespace {

// A level scene as far as coins need it: a pooler for the burst, the coin sound, the coin templates,
// and a player that never wakes (collecting does not look at it).
class PickupCoinTest : public ::testing::Test {
protected:
    // The game member is built before this body runs, so the headless game already exists when the
    // objects, the sound and the templates are added.
    PickupCoinTest() {
        GameObject::Create("Poolers").AddComponent<toolkit::GenericPooler>();
        platform::AudioClips::Add(platform::AudioClip("coin", 1, std::vector<float>(441, 0.1f)));
        platform::SoundGroup sound;
        sound.name = "sfx_coins_collect";
        sound.clips = {"coin"};
        platform::SoundGroupPlayer::Register(sound);
        PickUpTemplates::RegisterAll();
        auto& playerObject = GameObject::Create("Player");
        // Switched off before the controller is added, so the component lands on an inactive
        // object and stays asleep.
        playerObject.SetActive(false);
        player = &playerObject.AddComponent<PlayerController>();
    }

    // The coin is registered through its base type, so the helper serves both coin kinds. Without
    // the registration ShowHiddenObjects would not know the coin.
    template <class Coin> Coin& Place(const char* id, glm::vec3 position) {
        GameObject* object = platform::Templates::Instantiate(id);
        object->GetTransform().SetPosition(position);
        LevelPickUps::Add(*object->GetComponent<PickupObject>());
        return *object->GetComponent<Coin>();
    }

    test::HeadlessGame game;
    PlayerController* player = nullptr;
};

TEST_F(PickupCoinTest, CollectingMarksTheCoinRaisesTheScoreThenHidesItThenBurstSoundAndSignal) {
    auto& coin = Place<PickupCoin>("Levels/PickUp/Coin", {3.f, 0.f, 20.f});
    game.Step();
    std::vector<std::string> journal;
    const auto voices = [] { return std::to_string(platform::AudioSystem::Voices().size()); };
    // Evaluated inside the signal handlers, so each journal entry holds the state at the moment
    // that signal fired, not the state after the whole pick-up.
    const auto state = [&] {
        return "hidden " + std::to_string(LevelPickUps::Hidden().size()) + " active " +
               std::to_string(coin.GetGameObject().ActiveSelf()) + " voices " + voices();
    };
    platform::Subscription coins = Hub::LevelCoinsChanged.Subscribe(
        [&](int value) { journal.push_back("coins " + std::to_string(value) + " " + state()); });
    platform::Subscription picked = Hub::PickUpCoins.Subscribe(
        [&](int value) { journal.push_back("picked " + std::to_string(value) + " " + state()); });

    coin.PickUpBy(*player);
    coin.PickUpBy(*player); // a second contact in the same step

    // The first entry shows the coin already marked as hidden but still active and silent when the
    // score changes. By the second, the object is inactive and the sound has begun. Two entries
    // for two contacts mean that the second did nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"coins 5 hidden 1 active 1 voices 0",
                                                 "picked 5 hidden 1 active 0 voices 1"}));
    EXPECT_EQ(LevelScore::Coins(), 5);
    coin.OnAttractionStarted(); // marks it as hidden too: still once
    EXPECT_EQ(LevelPickUps::Hidden().size(), 1u);
    // The burst came from its pool, where the coin was.
    auto* pool = toolkit::PoolingExt::GenericPooler()->FindPool(coin.PickUpFx());
    ASSERT_NE(pool, nullptr);
    // One element in use, not two: the repeated contact launched no second burst.
    ASSERT_EQ(pool->InUseElementsCount(), 1u);
    EXPECT_EQ(pool->InUseElements()[0]->ElementTransform().Position(), glm::vec3(3.f, 0.f, 20.f));
}

TEST_F(PickupCoinTest, ARestartPutsACollectedCoinBackWhereItWasPlacedWorthFive) {
    auto& parent = GameObject::Create("Level");
    parent.GetTransform().SetPosition({0.f, 0.f, 100.f});
    auto& coin = Place<PickupCoin>("Levels/PickUp/Coin", {1.f, 0.f, 102.f});
    // Passing true keeps the world position, so z 102 under a parent at z 100 becomes local z 2.
    // This must come before the step, so that the coin starts with its final placement.
    coin.GetTransform().SetParent(&parent.GetTransform(), true);
    game.Step();
    coin.SetNumber(9); // a template's own value does not last past the next enable
    coin.SetInMovingObstacle(true);
    coin.PickUpBy(*player);
    EXPECT_EQ(LevelScore::Coins(), 9);
    // Parent, position and collider are all disturbed after the pick-up, so each has to be
    // restored by the restart and cannot pass by having been left alone.
    coin.GetTransform().SetParent(nullptr, true);
    coin.GetTransform().SetPosition({50.f, 5.f, 5.f});
    coin.ToggleCollider(false);

    LevelPickUps::ShowHiddenObjects();
    EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
    EXPECT_EQ(coin.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(coin.GetTransform().LocalPosition(), glm::vec3(1.f, 0.f, 2.f));
    EXPECT_TRUE(coin.GetCollider()->Enabled());
    EXPECT_FALSE(coin.InMovingObstacle());
    // The 9 is gone because the restart enabled the coin again, which sets its worth back to 5.
    EXPECT_EQ(coin.Number(), 5);
    coin.PickUpBy(*player);
    // The restart of the pick-ups leaves the score alone: 9 from before plus 5 now.
    EXPECT_EQ(LevelScore::Coins(), 14);
}

TEST_F(PickupCoinTest, TheModelSpinsOneTurnASecond) {
    auto& coin = Place<PickupCoin>("Levels/PickUp/Coin", {0.f, 0.f, 0.f});
    game.Step(15); // a quarter of a second
    // A quarter of a second is a quarter turn, which carries the model's forward axis from +Z to
    // +X.
    const glm::vec3 facing = coin.Model()->LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1.f, 0.02f);
}

// --- Moving coins --------------------------------------------------------------------------------

struct PathCase {
    int startPoint;
    bool enabled1, enabled2, enabled3;
    // One round of the path in visiting order; empty for a start point outside 1 to 3.
    std::vector<int> path; // point numbers
};

TEST_F(PickupCoinTest, TheMovingCoinPathFollowsTheStartPointAndTheEnabledPoints) {
    // With every point enabled, point 1 lies between the other two, so a round from 1 is 1, 2, 1,
    // 3. Without point 3 it shrinks to 1, 2. Starting at 1 without point 2 gives 1, 1, 3, so
    // neighbouring entries may be the same point and must not be merged.
    const PathCase cases[] = {
        {1, true, true, true, {1, 2, 1, 3}}, {1, true, false, true, {1, 1, 3}}, {1, true, true, false, {1, 2}},
        {2, true, true, true, {2, 1, 3, 1}}, {2, false, true, true, {2, 3}},    {2, true, true, false, {2, 1}},
        {3, true, true, true, {3, 1, 2, 1}}, {3, false, true, true, {3, 2}},    {3, true, false, true, {3, 1}},
        {0, true, true, true, {}},           {4, true, true, true, {}},
    };
    for (const auto& c : cases) {
        auto& coin = Place<PickupMovingCoin>("Levels/PickUp/MovingCoin", {0.f, 0.f, 0.f});
        PickUpMovingCoinParams params;
        params.Point1.Enabled = c.enabled1;
        params.Point2.Enabled = c.enabled2;
        params.Point3.Enabled = c.enabled3;
        params.StartPoint = c.startPoint;
        // The result is not asserted, because start points 0 and 4 count as a problem and still
        // have to give an empty path.
        coin.SetParams(params.ToText());
        coin.CreatePath();
        std::vector<int> path;
        for (const auto* entry : coin.Path()) {
            // The path holds pointers to the coin's own points, so comparing addresses tells which
            // point an entry is, even when two points have equal values.
            path.push_back(entry == &coin.Point1() ? 1 : entry == &coin.Point2() ? 2 : 3);
        }
        EXPECT_EQ(path, c.path) << "start " << c.startPoint << " enabled " << c.enabled1 << c.enabled2
                                << c.enabled3;
    }
}

TEST_F(PickupCoinTest, PathPointsAreTheCoinsPlacementAppliedToThePointsAndTheCoinShuttlesThroughThem) {
    auto& coin = Place<PickupMovingCoin>("Levels/PickUp/MovingCoin", {10.f, 0.f, 5.f});
    coin.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
    ASSERT_TRUE(coin.SetParams(R"({"Point1":{"WaitTime":0.5,"MoveToNextTime":0.5},)"
                               R"("Point2":{"WaitTime":0.5,"MoveToNextTime":0.5,"Position":{"x":2,"y":0,"z":0}},)"
                               R"("Point3":{"Enabled":false},"StartPoint":1})"));
    game.Step(); // its first frame builds the path and starts moving
    ASSERT_EQ(coin.Path().size(), 2u);
    // Turned a quarter to the right, the coin's +X is the world's -Z.
    EXPECT_NEAR(glm::distance(coin.Path()[1]->WorldPosition, glm::vec3(10.f, 0.f, 3.f)), 0.f, 1e-4f);
    // 45 frames are 0.75 s: 0.5 s of waiting and 0.25 s of a 0.5 s move, so z is half way from 5
    // to 3. The tolerance is wider here because the coin is moving, and a frame more or less
    // shifts it.
    game.Step(45); // waited half a second, then half way to point 2
    EXPECT_NEAR(coin.GetTransform().Position().z, 4.f, 0.1f);
    // Now 1.25 s in: the coin arrived at 1.0 s and waits until 1.5 s.
    game.Step(30); // at point 2, waiting
    EXPECT_NEAR(coin.GetTransform().Position().z, 3.f, 1e-4f);
    // Now 2.25 s in: it left at 1.5 s, was back at 2.0 s and waits until 2.5 s. Checking in the
    // middle of a wait keeps the test clear of frame rounding.
    game.Step(60); // back at point 1, waiting
    EXPECT_NEAR(coin.GetTransform().Position().z, 5.f, 1e-4f);
}

TEST_F(PickupCoinTest, AMovingCoinCollectedMidMoveStartsAgainFromItsStartPointOnRestart) {
    auto& coin = Place<PickupMovingCoin>("Levels/PickUp/MovingCoin", {0.f, 0.f, 10.f});
    PickUpMovingCoinParams params;
    params.Point2.Position = {-2.f, 0.f, 0.f};
    params.Point3.Position = {2.f, 0.f, 0.f};
    params.StartPoint = 2;
    ASSERT_TRUE(coin.SetParams(params.ToText()));
    game.Step();
    // The first frame moves the coin from its placement to its start point, x 0 - 2.
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(-2.f, 0.f, 10.f));
    // 90 frames are 1.5 s with the default wait and move times of 1 s each, so x is half way from
    // -2 to 0.
    game.Step(90); // waited a second at point 2, half way to point 1
    EXPECT_NEAR(coin.GetTransform().Position().x, -1.f, 0.1f);
    coin.PickUpBy(*player);
    EXPECT_FALSE(coin.IsMoving());

    LevelPickUps::ShowHiddenObjects();
    // The points are offsets from where the coin was placed. Measured from where it was collected,
    // near x -1, the start point would wrongly come out near x -3.
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(-2.f, 0.f, 10.f));
    EXPECT_TRUE(coin.IsMoving());
    EXPECT_EQ(coin.PointIndex(), 0);
}

// Texts outside the data (no move time, an unknown start point) keep the coin in place or moving,
// never at a position that is not a number.
TEST_F(PickupCoinTest, AMovingCoinWithNoPathOrNoMoveTimeStaysAtFinitePositions) {
    // In turn: a start point that gives no path, a two-point path with move times of 0 and -1, and
    // a single enabled point with no times at all.
    const char* texts[] = {
        R"({"StartPoint":7})",
        R"({"Point1":{"WaitTime":0,"MoveToNextTime":0},"Point2":{"WaitTime":0,"MoveToNextTime":-1,)"
        R"("Position":{"x":3,"y":0,"z":0}},"Point3":{"Enabled":false},"StartPoint":1})",
        R"({"Point1":{"WaitTime":0,"MoveToNextTime":0},"Point2":{"Enabled":false},)"
        R"("Point3":{"Enabled":false},"StartPoint":1})",
    };
    for (const char* text : texts) {
        auto& coin = Place<PickupMovingCoin>("Levels/PickUp/MovingCoin", {5.f, 0.f, 5.f});
        std::string problem;
        // The result is ignored on purpose: a problem is reported, yet the values are still taken
        // over, as the visit to point 2 below shows.
        coin.SetParams(text, &problem);
        EXPECT_FALSE(problem.empty()) << text;
        bool visitedPoint2 = false;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            const glm::vec3 p = coin.GetTransform().Position();
            // Dividing by a move time of 0 would give an infinity or a NaN, which would then stay
            // in the transform. Asserted on each frame to stop at the first bad one.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << text;
            // 5 + 3 is exact in a float, so comparing with == works once the coin sits on point 2.
            visitedPoint2 = visitedPoint2 || p.x == 8.f;
        }
        if (coin.Path().empty()) {
            EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(5.f, 0.f, 5.f));
            EXPECT_FALSE(coin.IsMoving());
        } else {
            EXPECT_TRUE(coin.IsMoving()) << text;
        }
        // True for the second text, whose path is points 1 and 2.
        if (coin.Path().size() == 2) {
            EXPECT_TRUE(visitedPoint2) << "a move of no time arrives at once";
        }
        // A restart and a commission start the movement again from the same text.
        coin.PickUpBy(*player);
        LevelPickUps::ShowHiddenObjects();
        coin.Commission();
        game.Step(30);
        const glm::vec3 p = coin.GetTransform().Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << text;
        EXPECT_EQ(coin.IsMoving(), !coin.Path().empty()) << text;
        // Switched off so that this coin does not keep running during the steps of the next text.
        coin.GetGameObject().SetActive(false);
    }
}

} // namespace
