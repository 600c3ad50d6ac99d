/*
 * Tests when an Animator leaves one state for another. Conditions on bools, integers and triggers
 * are tested on each update, alone or together with an exit time, and a trigger stays set until a
 * transition uses it. The fixture supplies the states and parameters, and each test adds its own
 * transitions before Make hands the controller to an animator. Transitions here have no duration,
 * so the new state is current right after the update that takes them.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
class AnimatorTransitions : public testing::Test {
protected:
    AnimatorTransitions() : controller(std::make_shared<AnimatorController>("character")) {
        controller->AddBool("IsMoving");
        controller->AddInt("State");
        controller->AddTrigger("Skill");
        // Idle is added first and is therefore the default state. The lengths of 1, 0.5 and 2 s
        // matter to the exit times, which are fractions of them.
        controller->AddState("Idle", 1.f);
        controller->AddState("Run", 0.5f);
        controller->AddState("Finish", 2.f).SetLoop(false);
    }
    // Has to be called after a test has added its transitions, because setting the controller is
    // also when problems in them are reported.
    Animator& Make() {
        auto& animator = GameObject::Create("model").AddComponent<Animator>();
        animator.SetController(controller);
        animator.Update(0.f); // enters the default state
        return animator;
    }
    static bool Plays(const Animator& a, const char* state) { return a.GetCurrentStateInfo().IsName(state); }

    std::shared_ptr<AnimatorController> controller;
};
} // namespace

TEST_F(AnimatorTransitions, BoolConditionsSwitchBothWays) {
    controller->AddTransition("Idle", "Run").When(AnimatorCondition::IsTrue("IsMoving"));
    controller->AddTransition("Run", "Idle").When(AnimatorCondition::IsFalse("IsMoving"));
    auto& a = Make();
    EXPECT_TRUE(Plays(a, "Idle"));
    // The parameter starts out false, so an update without any change stays in Idle.
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Idle"));
    a.SetBool("IsMoving", true);
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Run"));
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Run")) << "the condition keeps holding, but Run has no transition to itself";
    // Parameters can be addressed by hash as well as by name.
    a.SetBool(Animator::StringToHash("IsMoving"), false);
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Idle"));
}

TEST_F(AnimatorTransitions, TriggersAreConsumedByTheTransitionThatUsesThem) {
    // An any-state transition also applies while Finish itself is playing, so a trigger left set
    // would start Finish again.
    controller->AddAnyStateTransition("Finish").When(AnimatorCondition::Trigger("Skill"));
    controller->AddTransition("Finish", "Idle").ExitTime(1.f);
    auto& a = Make();
    a.SetTrigger("Skill");
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Finish"));
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Finish")) << "consumed: the any-state transition does not restart Finish";
    // Finish lasts 2 s, so this step carries it past its exit time of 1.
    a.Update(2.f);
    EXPECT_TRUE(Plays(a, "Idle"));

    a.SetTrigger("Skill");
    // Withdraws the trigger before an update sees it, so nothing is left for the transition to
    // use.
    a.ResetTrigger("Skill");
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Idle"));
}

TEST_F(AnimatorTransitions, ATriggerWaitsUntilSomeTransitionCanUseIt) {
    controller->AddTransition("Idle", "Run").When(AnimatorCondition::IsTrue("IsMoving"));
    controller->AddTransition("Run", "Finish").When(AnimatorCondition::Trigger("Skill"));
    auto& a = Make();
    a.SetTrigger("Skill");
    // Idle has no transition that uses Skill, so the trigger is left pending and not thrown away.
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Idle"));
    a.SetBool("IsMoving", true);
    // Takes the step to Run only. Although the trigger is already set, the move on to Finish waits
    // for the next update, so one update does not run through both.
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Run"));
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Finish")) << "the trigger set earlier was still pending";
}

TEST_F(AnimatorTransitions, IntegerConditions) {
    struct Case {
        AnimatorCondition condition;
        int value;
        bool fires;
    };
    // Each comparison gets one value that satisfies it and one that does not. For Greater and Less
    // the failing value is the limit itself, which shows that both are strict.
    const Case cases[] = {
        {AnimatorCondition::Equals("State", 2), 2, true},
        {AnimatorCondition::Equals("State", 2), 3, false},
        {AnimatorCondition::NotEqual("State", 2), 3, true},
        {AnimatorCondition::NotEqual("State", 2), 2, false},
        {AnimatorCondition::Greater("State", 2), 3, true},
        {AnimatorCondition::Greater("State", 2), 2, false},
        {AnimatorCondition::Less("State", 2), 1, true},
        {AnimatorCondition::Less("State", 2), 2, false},
    };
    for (const auto& c : cases) {
        // A new controller for each case means that only one transition exists, so no earlier
        // condition can decide the result.
        controller = std::make_shared<AnimatorController>();
        controller->AddInt("State");
        controller->AddState("Locked", 1.f);
        controller->AddState("Current", 1.f);
        controller->AddTransition("Locked", "Current").When(c.condition);
        auto& a = GameObject::Create("marker").AddComponent<Animator>();
        a.SetController(controller);
        a.SetInteger("State", c.value); // before the first update, which already tests transitions
        a.Update(0.1f);
        EXPECT_EQ(Plays(a, "Current"), c.fires) << static_cast<int>(c.condition.mode) << " with " << c.value;
        // Testing a condition only reads an integer; unlike a trigger it is not used up.
        EXPECT_EQ(a.GetInteger("State"), c.value);
    }
}

TEST_F(AnimatorTransitions, ExitTimeWithoutConditionsLeavesAtThatTime) {
    controller->AddTransition("Finish", "Idle").ExitTime(0.9f);
    auto& a = Make();
    a.Play("Finish");
    a.Update(1.7f); // 0.85 of 2 s
    EXPECT_TRUE(Plays(a, "Finish"));
    // Reaches 1.8 s, which is the exit point of 0.9.
    a.Update(0.1f);
    EXPECT_TRUE(Plays(a, "Idle"));
}

// In a looping state the exit point comes round once per pass, here at 0.5, 1.5 and so on. The
// condition has to hold in the update that passes it; being beyond the point is not enough.
TEST_F(AnimatorTransitions, ALoopingExitTimeWaitsForTheNextPassWhenTheConditionComesLate) {
    controller->AddTransition("Idle", "Run").ExitTime(0.5f).When(AnimatorCondition::IsTrue("IsMoving"));
    auto& a = Make();
    a.Update(0.6f);
    a.SetBool("IsMoving", true); // set just after the exit point of the first pass
    a.Update(0.3f);
    EXPECT_TRUE(Plays(a, "Idle")) << "0.9: the point 0.5 was not passed in this update";
    a.Update(0.5f);
    EXPECT_TRUE(Plays(a, "Idle")) << "1.4";
    // Moves from 1.4 to 1.6 and so passes 1.5 with the condition set.
    a.Update(0.2f);
    EXPECT_TRUE(Plays(a, "Run")) << "passing 1.5 takes it";
}

TEST_F(AnimatorTransitions, TransitionsLogProblemsOnceWhenTheControllerIsSet) {
    // One transition leads to a state that does not exist and the other tests a parameter that was
    // never added. Each should give one line.
    controller->AddTransition("Idle", "Nowhere");
    controller->AddTransition("Idle", "Run").When(AnimatorCondition::IsTrue("Missing"));
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The sink is already in place, because Make sets the controller and that is when the problems
    // are logged.
    auto& a = Make();
    // A further update must not log them again, nor take either transition.
    a.Update(0.5f);
    // Removes the sink before the vector it refers to goes out of scope.
    Log::SetSink({});
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Plays(a, "Idle"));
}
