/*
 * Checks the parameter texts of level actors, first as plain records and then applied to actors in
 * a scene. A record turns into JSON with a fixed key order and parses back to an equal record.
 * SetParams on an actor applies such a text to the actor and its trigger, or returns false with a
 * reason, while GetParams on a moving actor writes its state out again.
 */
#include "gameplay/actors/InteractableTrigger.h"
#include "gameplay/actors/MovingActor.h"
#include "gameplay/actors/Train.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

TEST(MovingActorParams, TheTextHasItsKeysInFieldOrder) {
    MovingActorParams params;
    params.Path.push_back({{1.f, 0.f, 2.f}, 0.5f, "Wave"});
    params.MoveSpeed = 3.f;
    params.TriggerEnabled = false;
    // Written by hand from the record's fields.
    const std::string expected =
        R"({"Path":[{"Position":{"x":1.0,"y":0.0,"z":2.0},"WaitTime":0.5,"Animation":"Wave"}],)"
        R"("MoveSpeed":3.0,"RotationSpeed":180.0,"TriggerEnabled":false,)"
        R"("TriggerPosition":{"x":0.0,"y":0.0,"z":0.0},"TriggerAngles":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("HideUntilTrigger":false})";
    EXPECT_EQ(params.ToText(), expected);
    // Parsing the handwritten text, and not the output of ToText, checks reading independently of
    // writing.
    EXPECT_EQ(MovingActorParams::Parse(expected, {}), params);
}

TEST(TrainParams, TheTextHasItsKeysInFieldOrder) {
    TrainParams params;
    params.Distance = 300.f;
    const std::string expected =
        R"({"Distance":300.0,"MoveSpeed":80.0,"TriggerPosition":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("TriggerAngles":{"x":0.0,"y":0.0,"z":0.0},"HideUntilTrigger":true})";
    EXPECT_EQ(params.ToText(), expected);
    EXPECT_EQ(TrainParams::Parse(expected, {}), params);
}

// Plain pointers to components that belong to their game objects; the struct owns neither.
struct ActorWithTrigger {
    MovingActor* actor;
    InteractableTrigger* trigger;
};

// Builds the smallest complete walker: a root with the actor, and the figure and the trigger as
// its children. SetParts must come before SetParams, which needs the trigger to place and switch
// it.
ActorWithTrigger MakeWalker() {
    auto& root = platform::GameObject::Create("Walker");
    auto& actor = root.AddComponent<MovingActor>();
    auto& figure = platform::GameObject::Create("Figure", &root.GetTransform());
    auto& trigger =
        platform::GameObject::Create("Trigger", &root.GetTransform()).AddComponent<InteractableTrigger>();
    trigger.SetTarget(actor);
    actor.SetParts(figure.GetTransform(), trigger);
    return {&actor, &trigger};
}

TEST(MovingActor, TheTextPlacesAndSwitchesTheTrigger) {
    auto walker = MakeWalker();
    MovingActorParams params;
    // One default point is enough, but it is needed, since an empty path is refused.
    params.Path.push_back({});
    params.MoveSpeed = 2.f;
    params.TriggerEnabled = false;
    params.TriggerPosition = {0.f, 0.f, -6.f};
    params.TriggerAngles = {0.f, 90.f, 0.f};
    ASSERT_TRUE(walker.actor->SetParams(params.ToText()));
    EXPECT_FALSE(walker.trigger->GetGameObject().ActiveSelf());
    EXPECT_EQ(walker.trigger->GetTransform().LocalPosition(), glm::vec3(0.f, 0.f, -6.f));
    // What is written back reads the trigger's pose.
    EXPECT_EQ(MovingActorParams::Parse(*walker.actor->GetParams(), {})->TriggerPosition,
              glm::vec3(0.f, 0.f, -6.f));

    // Applies a second text to the same actor. The trigger is inactive by now, so this shows that
    // the switch works in both directions and not only when turning off.
    params.TriggerEnabled = true;
    ASSERT_TRUE(walker.actor->SetParams(params.ToText()));
    EXPECT_TRUE(walker.trigger->GetGameObject().ActiveSelf());
}

TEST(MovingActor, AnActorThatCannotWalkIsAMalformedText) {
    auto walker = MakeWalker();
    std::string problem;
    // Each text breaks a single rule, so the reason is clear: this one has a valid speed but no
    // point, and the next has a point but a speed of 0.
    EXPECT_FALSE(walker.actor->SetParams(R"({"Path":[],"MoveSpeed":2})", &problem));
    EXPECT_EQ(problem, "the path has no point");
    EXPECT_FALSE(walker.actor->SetParams(R"({"Path":[{"WaitTime":1}],"MoveSpeed":0})", &problem));
    EXPECT_EQ(problem, "MoveSpeed is not above 0");
}

TEST(Train, TheTextSetsTheRunAndPlacesTheTrigger) {
    auto& root = platform::GameObject::Create("Train");
    auto& train = root.AddComponent<Train>();
    auto& body = platform::GameObject::Create("Body", &root.GetTransform());
    auto& trigger =
        platform::GameObject::Create("Trigger", &root.GetTransform()).AddComponent<InteractableTrigger>();
    train.SetParts(body.GetTransform(), trigger);
    // Switched off beforehand, so the check below can tell whether applying a train's text turns
    // the trigger on.
    trigger.GetGameObject().SetActive(false);
    // Leaves out HideUntilTrigger, which keeps its default of true. The trigger position becomes
    // the local position under the train's root.
    ASSERT_TRUE(train.SetParams(R"({"Distance":240,"MoveSpeed":60,"TriggerPosition":{"x":12,"y":0,"z":5}})"));
    EXPECT_FLOAT_EQ(train.Params().Distance, 240.f);
    EXPECT_FLOAT_EQ(train.Params().MoveSpeed, 60.f);
    EXPECT_TRUE(train.Params().HideUntilTrigger);
    EXPECT_EQ(trigger.GetTransform().LocalPosition(), glm::vec3(12.f, 0.f, 5.f));
    EXPECT_FALSE(trigger.GetGameObject().ActiveSelf()) << "a train's text has no trigger switch";
    std::string problem;
    EXPECT_FALSE(train.SetParams(R"({"MoveSpeed":-1})", &problem));
    EXPECT_EQ(problem, "MoveSpeed is not above 0");
}

} // namespace
