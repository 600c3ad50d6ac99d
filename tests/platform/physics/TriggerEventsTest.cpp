/*
 * Moves colliders between simulation steps and compares the trigger callbacks of each step with an
 * expected list. A component on the objects writes each callback into one global list, and the
 * fixture's Step runs the simulation, takes the list and sorts it. Moving an object reports
 * nothing by itself: enter and exit come out of the next step, which compares the overlaps with
 * those it knew before. The tests also cover disabling, destroying, callbacks that change the
 * scene, and fast movers.
 */
#include "PhysicsTestObjects.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace stopgo::platform;
using namespace stopgo::platform::testing_physics;

namespace {
// Filled by the callbacks during a step and emptied by Step; global, so that each logging
// component can reach it.
std::vector<std::string> g_events;

// Records "<object> enter|exit <other>" for every trigger callback it receives.
class TriggerLog : public Component {
public:
    // Optional hook that lets a test act from inside the enter callback.
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        // Recorded before the hook runs, because the hook may destroy the other object and its
        // name with it.
        g_events.push_back(Name() + " enter " + other.Name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Collider& other) override { g_events.push_back(Name() + " exit " + other.Name()); }
};

class TriggerEvents : public testing::Test {
protected:
    // Drops events that an earlier test left unread.
    void SetUp() override { g_events.clear(); }
    // The events of one step, sorted: the order between pairs of one step is not part of the contract.
    std::vector<std::string> Step() {
        Physics::Simulate(0.02f);
        // Takes the events and leaves an empty list, so each call returns those of its own step.
        auto events = std::exchange(g_events, {});
        std::sort(events.begin(), events.end());
        return events;
    }
    // A kinematic runner that the test moves by hand, and a trigger gate at x = 5.
    void MakeRunnerAndGate() {
        runner = &MakeSphere("runner", {0, 0, 0}, 0.5f);
        AddBody(*runner, /*kinematic=*/true);
        runner->GetGameObject().AddComponent<TriggerLog>();
        // The gate spans x 4.5 to 5.5 and the runner has radius 0.5, so they overlap while the
        // runner is between 4 and 6.
        gate = &MakeBox("gate", {5, 0, 0}, {1, 2, 2}, 0, /*trigger=*/true);
        gate->GetGameObject().AddComponent<TriggerLog>();
    }
    void MoveRunnerTo(float x) { runner->GetTransform().SetPosition({x, 0, 0}); }

    SphereCollider* runner = nullptr;
    BoxCollider* gate = nullptr;
};

using Events = std::vector<std::string>;
} // namespace

TEST_F(TriggerEvents, EnterOnceWhileOverlappingThenExitOnce) {
    MakeRunnerAndGate();
    EXPECT_EQ(Step(), Events{});
    // The runner's front is at 4.7, just inside the gate. At 5.8 its back is at 5.3, still inside,
    // and at 7 it is clear.
    MoveRunnerTo(4.2f);
    EXPECT_EQ(Step(), (Events{"gate enter runner", "runner enter gate"}));
    MoveRunnerTo(5.f);
    EXPECT_EQ(Step(), Events{});
    MoveRunnerTo(5.8f);
    EXPECT_EQ(Step(), Events{});
    MoveRunnerTo(7.f);
    EXPECT_EQ(Step(), (Events{"gate exit runner", "runner exit gate"}));
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerEvents, NeedAtLeastOneTriggerAndOneBody) {
    auto& a = MakeSphere("a", {0, 0, 0}, 1.f, 0, /*trigger=*/true);
    a.GetGameObject().AddComponent<TriggerLog>();
    auto& b = MakeSphere("b", {0.5f, 0, 0}, 1.f);
    b.GetGameObject().AddComponent<TriggerLog>();
    EXPECT_EQ(Step(), Events{}) << "two colliders without a body never report";

    auto& body = AddBody(b, /*kinematic=*/true);
    EXPECT_EQ(Step(), (Events{"a enter b", "b enter a"}));

    // The spheres still overlap, but the pair no longer qualifies, which ends it with an exit on
    // both sides.
    a.SetIsTrigger(false);
    EXPECT_EQ(Step(), (Events{"a exit b", "b exit a"})) << "two solid colliders do not report";

    a.SetIsTrigger(true);
    body.SetIsKinematic(false);
    // Without gravity the body stays where it is, so the overlap does not depend on its motion.
    body.SetUseGravity(false);
    EXPECT_EQ(Step(), (Events{"a enter b", "b enter a"})) << "a dynamic body reports too";
}

TEST_F(TriggerEvents, IgnoredLayerPairsDoNotReportAndIgnoringEndsAnOverlap) {
    constexpr int kPlayer = 8;
    constexpr int kObstacles = 9;
    MakeRunnerAndGate();
    runner->GetGameObject().SetLayer(kPlayer);
    gate->GetGameObject().SetLayer(kObstacles);

    Physics::IgnoreLayerCollision(kPlayer, kObstacles);
    // Asked with the layers swapped.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kObstacles, kPlayer)) << "the matrix is symmetric";
    MoveRunnerTo(5.f);
    EXPECT_EQ(Step(), Events{});

    Physics::IgnoreLayerCollision(kPlayer, kObstacles, false);
    EXPECT_EQ(Step(), (Events{"gate enter runner", "runner enter gate"}));
    // Nothing has moved since the enter; ignoring the pair is enough to end the overlap.
    Physics::IgnoreLayerCollision(kPlayer, kObstacles);
    EXPECT_EQ(Step(), (Events{"gate exit runner", "runner exit gate"}));
}

TEST_F(TriggerEvents, DisablingWhileOverlappingSendsNoExitAndEnablingEntersAgain) {
    MakeRunnerAndGate();
    MoveRunnerTo(5.f);
    Step();
    // The overlap is forgotten without an exit, so switching the gate on again counts as a new
    // enter.
    gate->SetEnabled(false);
    EXPECT_EQ(Step(), Events{});
    gate->SetEnabled(true);
    EXPECT_EQ(Step(), (Events{"gate enter runner", "runner enter gate"}));

    gate->GetGameObject().SetActive(false);
    EXPECT_EQ(Step(), Events{});
    gate->GetGameObject().SetActive(true);
    EXPECT_EQ(Step(), (Events{"gate enter runner", "runner enter gate"}));
}

TEST_F(TriggerEvents, DestroyedWhileOverlappingSendsNoExit) {
    MakeRunnerAndGate();
    MoveRunnerTo(5.f);
    Step();
    SceneManager::Destroy(&gate->GetGameObject());
    EXPECT_EQ(Step(), Events{}) << "destroy is deferred: the gate still overlaps until the end of the frame";
    SceneManager::EndOfFrame();
    EXPECT_EQ(Step(), Events{});
    // The pair must be gone from the bookkeeping too, not merely silent.
    EXPECT_EQ(Physics::TriggerOverlapCount(), 0u);
}

TEST_F(TriggerEvents, CallbacksRunAfterTheStepAndMayDestroyOrMoveObjects) {
    MakeRunnerAndGate();
    // The coin carries no log, so its pair shows up from the runner's side alone.
    MakeSphere("coin", {5, 0, 0}, 0.3f, 0, /*trigger=*/true);
    // The runner collects the coin: the coin vanishes at once, and the gate is moved away.
    runner->GetGameObject().GetComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        if (other.Name() == "coin") {
            SceneManager::DestroyImmediate(&other.GetGameObject());
        } else {
            other.GetTransform().SetPosition({100, 0, 0});
        }
    };
    MoveRunnerTo(5.f);
    // All three events arrive whatever the order, although the hook destroys the coin and moves
    // the gate while callbacks are still being sent.
    EXPECT_EQ(Step(), (Events{"gate enter runner", "runner enter coin", "runner enter gate"}));
    EXPECT_EQ(Step(), (Events{"gate exit runner", "runner exit gate"})) << "the destroyed coin sends no exit";
}

TEST_F(TriggerEvents, ReachEveryComponentOfTheColliderAndOfItsBodysObject) {
    auto& player = GameObject::Create("player");
    // The body sits on the parent and the collider on the child, so the event has to reach both
    // objects.
    player.AddComponent<Rigidbody>().SetIsKinematic(true);
    player.AddComponent<TriggerLog>();
    auto& model = GameObject::Create("model", &player.GetTransform());
    model.AddComponent<SphereCollider>();
    auto& modelLog = model.AddComponent<TriggerLog>();
    modelLog.SetEnabled(false); // disabled behaviours still hear trigger events, as in common engines
    MakeBox("pickup", {0, 0, 0}, {1, 1, 1}, 0, /*trigger=*/true);

    const Events events = Step();
    // Exactly one each: an object must not hear the same enter twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "model enter pickup"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "player enter pickup"), 1);
}

TEST_F(TriggerEvents, SimulateFromACallbackIsRefused) {
    MakeRunnerAndGate();
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The runner enters the gate once, so the nested call is made once and leaves a single log
    // line.
    runner->GetGameObject().GetComponent<TriggerLog>()->onEnter = [](Collider&) { Physics::Simulate(0.02f); };
    MoveRunnerTo(5.f);
    Step();
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Simulate"), std::string::npos);
}

TEST_F(TriggerEvents, AMoverThatCrossesAThinTriggerWithinOneStepEntersThenExitsOnce) {
    MakeRunnerAndGate();
    gate->SetSize({0.1f, 2.f, 2.f}); // far thinner than the step's travel
    // Sees the runner at 0, which gives the next step a path from 0 to 12 to sweep.
    EXPECT_EQ(Step(), Events{});
    MoveRunnerTo(12.f); // through the gate and out, between two steps
    EXPECT_EQ(Step(), (Events{"gate enter runner", "runner enter gate"}));
    // Nothing has moved since, but the runner stands clear at 12, so the enter from the sweep is
    // now closed by its exit.
    EXPECT_EQ(Step(), (Events{"gate exit runner", "runner exit gate"}));
    MoveRunnerTo(20.f);
    // The path from 12 to 20 starts beyond the gate and does not cross it.
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerEvents, AMovingTriggerSweptAcrossAStandingBodyMeetsIt) {
    auto& body = MakeSphere("body", {5, 0, 0}, 0.3f);
    AddBody(body, /*kinematic=*/true);
    body.GetGameObject().AddComponent<TriggerLog>();
    // A thin blade turning about the origin: its tip passes the body between two steps.
    auto& blade = MakeBox("blade", {0, 0, 0}, {12.f, 0.2f, 0.2f}, 0, /*trigger=*/true);
    // The blade reaches 6 from the origin. At 45 degrees either way its axis stays about 3.5 from
    // the body at x 5, so neither resting position touches it; only the turn between them does.
    blade.GetTransform().SetEulerAngles({0.f, 0.f, 45.f});
    EXPECT_EQ(Step(), Events{});
    blade.GetTransform().SetEulerAngles({0.f, 0.f, -45.f});
    EXPECT_EQ(Step(), Events{"body enter blade"});
}

TEST_F(TriggerEvents, APlacementMarkedAsTeleportTouchesNothingOnTheWay) {
    MakeRunnerAndGate();
    EXPECT_EQ(Step(), Events{});
    MoveRunnerTo(12.f);
    // Marked after the move and before the step. Without the mark, the path from 0 to 12 would
    // sweep through the gate as in the thin-gate test.
    runner->MarkTeleported();
    EXPECT_EQ(Step(), Events{});
    // A collider switched off and on again starts where it stands, too.
    runner->SetEnabled(false);
    // Moved back across the gate while switched off, so the way from 12 to 0 must not be swept
    // once it is on again.
    MoveRunnerTo(0.f);
    runner->SetEnabled(true);
    EXPECT_EQ(Step(), Events{});
}
