/*
 * Checks when animation events fire as an Animator advances. An update fires each event whose time
 * lies in the span it covers, once per pass and in the direction of play. Event times are
 * fractions of the state's length, and the fixture collects the names in the order they arrive.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
class AnimationEvents : public testing::Test {
protected:
    AnimationEvents() : controller(std::make_shared<AnimatorController>()) {
        // The later event is added first, so firing in time order cannot come from the order of
        // insertion. Run lasts 1 s, which makes seconds and fractions the same number.
        controller->AddState("Run", 1.f).AddEvent(0.75f, "StepRight").AddEvent(0.25f, "StepLeft");
        // Open has events at its very start and its very end, the two edges of a state that does
        // not loop.
        controller->AddState("Open", 2.f).SetLoop(false).AddEvent(0.f, "Unlock").AddEvent(1.f, "Opened");
    }
    Animator& Make() {
        auto& animator = GameObject::Create("model").AddComponent<Animator>();
        animator.SetController(controller);
        // The handle is stored in the fixture, so the subscription lasts beyond this method.
        subscription =
            animator.OnAnimationEvent().Add([this](const std::string& name) { events.push_back(name); });
        return animator;
    }
    // Hands over the names and empties the list, so each check sees only what fired since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<AnimatorController> controller;
    std::vector<std::string> events;
    Subscription subscription;
};

using Names = std::vector<std::string>;
} // namespace

TEST_F(AnimationEvents, FireOncePerPassInTimeOrder) {
    auto& a = Make();
    a.Update(0.2f);
    EXPECT_EQ(Take(), Names{});
    a.Update(0.1f);
    EXPECT_EQ(Take(), Names{"StepLeft"});
    for (int i = 0; i < 7; ++i) {
        a.Update(0.1f); // 0.4 .. 1.0
    }
    EXPECT_EQ(Take(), Names{"StepRight"});
    a.Update(0.3f); // past 1.25: the next loop
    EXPECT_EQ(Take(), Names{"StepLeft"});
}

TEST_F(AnimationEvents, OneBigStepFiresEveryPassItSpans) {
    auto& a = Make();
    a.Update(0.5f);
    // Throws away the StepLeft fired at 0.25 on the way to 0.5.
    Take();
    a.Update(2.f); // 0.5 -> 2.5 passes 0.75, 1.25, 1.75, 2.25
    EXPECT_EQ(Take(), (Names{"StepRight", "StepLeft", "StepRight", "StepLeft"}));
}

TEST_F(AnimationEvents, EventsAtTheStartFireOnEntryAndANonLoopingStateFiresOnce) {
    auto& a = Make();
    a.Play("Open");
    // Play alone fires nothing here; a zero-length update is enough to enter the state and fire
    // the event at 0.
    a.Update(0.f);
    EXPECT_EQ(Take(), Names{"Unlock"});
    // Ten seconds is five times Open's length, yet the end is reached only once.
    a.Update(10.f);
    EXPECT_EQ(Take(), Names{"Opened"});
    a.Update(10.f);
    EXPECT_EQ(Take(), Names{});
    // The explicit time forces a restart; without it a state that is already playing is kept.
    a.Play("Open", 0.f);
    a.Update(0.1f);
    EXPECT_EQ(Take(), Names{"Unlock"}) << "playing it again from the start fires again";
}

TEST_F(AnimationEvents, ACallbackMayPlayAnotherState) {
    auto& a = Make();
    auto sub = a.OnAnimationEvent().Add([&](const std::string& name) {
        if (name == "StepLeft") {
            a.Play("Open");
        }
    });
    a.Update(2.f); // StepLeft at 0.25 switches to Open after the update; the rest of the update still fires
    // The span from 0 to 2 covers 0.25, 0.75, 1.25 and 1.75, all of them events of Run.
    EXPECT_EQ(Take(), (Names{"StepLeft", "StepRight", "StepLeft", "StepRight"}));
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Open"));
    a.Update(0.f);
    EXPECT_EQ(Take(), Names{"Unlock"});
}

TEST_F(AnimationEvents, PlayingBackwardsFiresInReverse) {
    auto& a = Make();
    a.Play("Run", 0.9f);
    // Enters Run at 0.9 without moving, so the next update covers only the backward span.
    a.Update(0.f);
    a.SetSpeed(-1.f);
    a.Update(0.8f); // 0.9 -> 0.1
    // Going down, 0.75 is passed before 0.25.
    EXPECT_EQ(Take(), (Names{"StepRight", "StepLeft"}));
}
