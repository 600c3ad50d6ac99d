/*
 * Tests the behaviours attached to animator states: when they hear that a state was entered,
 * updated or left, and what they may do to their animator from inside such a call. Recorder writes
 * enter and exit calls to one shared list, which the tests empty as they go. Calls come during
 * Update, so a change made by Play is announced at the next one.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// Shared by all recorders because the animator creates the behaviours itself, so a test cannot
// hand them a list of its own. The fixture clears it before each test.
std::vector<std::string> g_calls;

class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        g_calls.push_back(_tag + " enter " + Fixed(info.normalizedTime));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { g_calls.push_back(_tag + " exit"); }
    // Counted per instance, not in the shared list, so that two animators can be told apart.
    int updates = 0;
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }

private:
    // Gives the time in rounded hundredths, so 0.5 becomes "50" and float noise stays out of the
    // comparisons.
    static std::string Fixed(float t) { return std::to_string(static_cast<int>(t * 100.f + 0.5f)); }
    std::string _tag;
};

// Desynchronises looping animations: advances its animator by a fixed time when the state starts.
class TimeOffsetOnEnter : public StateMachineBehaviour {
public:
    explicit TimeOffsetOnEnter(float offset) : _offset(offset) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // Calls Update from within an update. The state already counts as entered by then, so the
        // nested call advances it and does not announce it again, which would recurse without end.
        animator.Update(_offset);
    }

private:
    float _offset;
};

class StateBehaviours : public testing::Test {
protected:
    StateBehaviours() : controller(std::make_shared<AnimatorController>()) {
        g_calls.clear();
        controller->AddTrigger("Skill");
        controller->AddState("Idle", 1.f).AddBehaviour<Recorder>(std::string("idle"));
        controller->AddState("Skill", 1.f).SetLoop(false).AddBehaviour<Recorder>(std::string("skill"));
        // This way has a crossfade and the way back has none, so the tests see both orders of
        // enter and exit.
        controller->AddTransition("Idle", "Skill").When(AnimatorCondition::Trigger("Skill")).Duration(0.5f);
        controller->AddTransition("Skill", "Idle").ExitTime(1.f);
    }
    Animator& Make() {
        auto& animator = GameObject::Create("model").AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }

    std::shared_ptr<AnimatorController> controller;
};

using Calls = std::vector<std::string>;
} // namespace

TEST_F(StateBehaviours, EnterWhenAStateStartsAndExitWhenItHasBeenLeft) {
    auto& a = Make();
    a.Update(0.f);
    EXPECT_EQ(Take(), Calls{"idle enter 0"});
    a.SetTrigger("Skill");
    a.Update(0.1f);
    EXPECT_EQ(Take(), Calls{"skill enter 0"}) << "entered as the crossfade begins";
    // Half a second completes the crossfade, and only now has Idle been left. During a fade the
    // enter call therefore comes before the exit call.
    a.Update(0.5f);
    EXPECT_EQ(Take(), Calls{"idle exit"}) << "left once the crossfade is over";
    // Brings Skill past its end. With no crossfade both calls come in the same update, exit first.
    a.Update(0.6f);
    EXPECT_EQ(Take(), (Calls{"skill exit", "idle enter 0"})) << "exit time 1 with no crossfade";
}

TEST_F(StateBehaviours, PlayAnnouncesTheChangeAtTheNextUpdate) {
    auto& a = Make();
    a.Update(0.f);
    Take();
    a.Play("Skill", 0.5f);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Skill")) << "Play itself is immediate";
    EXPECT_EQ(Take(), Calls{});
    a.Update(0.f);
    // The 50 is the start time of 0.5 given to Play, kept until the announcement.
    EXPECT_EQ(Take(), (Calls{"idle exit", "skill enter 50"}));
}

// Both animators use the same controller, yet each gets its own copies of the behaviours, so state
// kept in one does not leak into the other. The update that enters the state counts too: two
// updates give two calls.
TEST_F(StateBehaviours, EachAnimatorHasItsOwnInstancesWithUpdateCalls) {
    auto& a = Make();
    auto& b = Make();
    a.Update(0.1f);
    a.Update(0.1f);
    b.Update(0.1f);
    ASSERT_NE(a.GetBehaviour<Recorder>(), b.GetBehaviour<Recorder>());
    EXPECT_EQ(a.GetBehaviour<Recorder>()->updates, 2);
    EXPECT_EQ(b.GetBehaviour<Recorder>()->updates, 1);
}

TEST_F(StateBehaviours, AnEnterBehaviourMayAdvanceItsAnimator) {
    controller = std::make_shared<AnimatorController>();
    // The state lasts 4 s, so the offset of 3 s is 0.75 and the event at 0.5 lies at 2 s, within
    // the skipped part.
    controller->AddState("Idle", 4.f).AddBehaviour<TimeOffsetOnEnter>(3.f).AddEvent(0.5f, "Blink");
    auto& a = Make();
    int blinks = 0;
    auto sub = a.OnAnimationEvent().Add([&](const std::string&) { ++blinks; });
    a.Update(0.f);
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.75f);
    EXPECT_EQ(blinks, 1) << "the nested update passed the event at 2 s";
    a.Update(0.5f);
    // 0.5 s of 4 s adds 0.125 to 0.75, so the offset was applied once and not again on this
    // update.
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.875f);
}

TEST_F(StateBehaviours, ReplacingTheControllerFromABehaviourIsSafe) {
    // Replaces the controller while the animator is still going through the behaviours of the old
    // one.
    struct Swap : StateMachineBehaviour {
        void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
            auto other = std::make_shared<AnimatorController>();
            other->AddState("Other", 1.f);
            animator.SetController(other);
        }
    };
    controller = std::make_shared<AnimatorController>();
    // Swap comes first, so Recorder is the one that would be called next if the animator went on
    // with the old list.
    controller->AddState("Idle", 1.f).AddBehaviour<Swap>().AddBehaviour<Recorder>(std::string("late"));
    auto& a = Make();
    a.Update(0.f);
    EXPECT_EQ(Take(), Calls{}) << "the replaced controller's behaviours hear nothing more";
    // The new controller enters its own default state on this update.
    a.Update(0.1f);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Other"));
}
