/*
 * Drives the engine by calling Step with chosen frame times, so no window or real clock is needed.
 * The tests record what runs during a step and read the static Time values afterwards, covering
 * the order of the phases, the number of fixed steps per frame and the split between scaled and
 * real time.
 */
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

TEST(Engine, PhasesRunInFrameOrder) {
    Engine engine;
    std::vector<std::string> order;
    struct Probe : Component {
        // A local struct cannot use the test's local variables, so the probe is handed a pointer
        // to the list.
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
        void FixedUpdate() override { order->push_back("FixedUpdate"); }
    };
    GameObject::Create("probe").AddComponent<Probe>().order = &order;
    std::vector<Subscription> hooks;
    // The first element names std::pair so that the type of the list can be deduced; the bare
    // braces after it then convert to that type.
    for (auto [phase, name] : {std::pair{EnginePhase::Input, "Input"}, {EnginePhase::FixedUpdate, "fixed-hook"},
                               {EnginePhase::Update, "update-hook"}, {EnginePhase::LateUpdate, "late-hook"},
                               {EnginePhase::Tweens, "Tweens"}, {EnginePhase::UI, "UI"},
                               {EnginePhase::Render, "Render"}, {EnginePhase::EndOfFrame, "EndOfFrame"}}) {
        hooks.push_back(engine.AddHook(phase, [&order, n = std::string(name)] { order.push_back(n); }));
    }
    // This frame is long enough for exactly one fixed step. In phases shared with components, the
    // component's method runs before the hook.
    engine.Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"Input", "FixedUpdate", "fixed-hook", "Update", "update-hook",
                                               "LateUpdate", "late-hook", "Tweens", "UI", "Render", "EndOfFrame"}));
}

TEST(Engine, FixedStepsAccumulateAndAreCappedPerFrame) {
    Engine engine;
    int fixed = 0;
    auto hook = engine.AddHook(EnginePhase::FixedUpdate, [&] {
        ++fixed;
        // During a fixed step DeltaTime reports the fixed step, not the 1/60 s of the frame around
        // it.
        EXPECT_FLOAT_EQ(Time::DeltaTime(), Engine::kFixedStep);
    });
    for (int i = 0; i < 60; ++i) {
        engine.Step(1 / 60.f);
    }
    // Sixty frames of 1/60 s make one second, in which about 50 fixed steps fit. The tolerance of
    // one allows for rounding in the accumulated time.
    EXPECT_NEAR(fixed, 50, 1);
    fixed = 0;
    engine.Step(5.f); // a long stall: clamped and capped, never a burst
    EXPECT_EQ(fixed, Engine::kMaxFixedStepsPerFrame);
    // The frame's updates move the world as far as its fixed steps simulated it, no further.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Engine::kFixedStep * Engine::kMaxFixedStepsPerFrame);
    fixed = 0;
    engine.Step(1 / 60.f);
    // The time cut off from the stall is not carried over, or this short frame would run several
    // steps to catch up.
    EXPECT_LE(fixed, 1);
    Time::SetTimeScale(0.f);
    fixed = 0;
    engine.Step(0.1f);
    EXPECT_EQ(fixed, 0) << "no fixed steps while time stands still";
}

TEST(Engine, HeadlessRealTimeAdvancesByTheUnscaledStep) {
    Engine engine;
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 60; ++i) {
        engine.Step(1 / 60.f);
    }
    EXPECT_NEAR(Time::RealTimeSinceStartup(), 1.0, 1e-4);
    // Exactly zero is expected, because a time scale of 0 adds nothing in any frame, while the
    // real time above sums 60 rounded steps.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(Time::FrameCount(), 60);
}
