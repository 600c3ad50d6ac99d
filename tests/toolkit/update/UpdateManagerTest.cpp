/*
 * Checks the registration and calling of elements in the update, late update and fixed update
 * phases. Start and Stop calls are buffered and take effect when the next tick of their phase
 * begins, so a running tick keeps the list it started with. A callback that throws is logged and
 * its element is dropped at the following tick, unless it was started again. Ticks are run by hand
 * through the Run calls or by an engine after Init. The manager keeps plain pointers in static
 * state, so what a test leaves registered matters to later ticks.
 */
#include "toolkit/update/UpdateManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo;
using toolkit::UpdateManager;

namespace {
struct Element : toolkit::IUpdatable, toolkit::ILateUpdatable, toolkit::IFixedUpdatable {
    int calls = 0;
    // Starts at a value no time step can have, so a missing call cannot pass for a zero step.
    float lastDelta = -1.f;
    std::function<void()> onCall;
    void Count(float dt) {
        ++calls;
        lastDelta = dt;
        // Runs after the counters are updated, so a call whose callback throws is still counted.
        if (onCall) {
            onCall();
        }
    }
    void OnSystemUpdate(float dt) override { Count(dt); }
    void OnSystemLateUpdate(float dt) override { Count(dt); }
    void OnSystemFixedUpdate(float dt) override { Count(dt); }
};

// Captures the error lines of the log.
struct ErrorLines {
    std::vector<std::string> lines;
    ErrorLines() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }
};

enum class Op { Start, Stop };

struct BufferCase {
    const char* name;
    // Whether a tick has already taken the element in before the operations are applied.
    bool registeredBefore;
    std::vector<Op> ops;
    int callsInNextTick;
};

class UpdateManagerBuffers : public testing::TestWithParam<BufferCase> {};
} // namespace

TEST_P(UpdateManagerBuffers, TheLastCallBeforeATickDecides) {
    const auto& c = GetParam();
    Element element;
    if (c.registeredBefore) {
        UpdateManager::StartUpdate(&element);
        // Makes the registration real by running a tick. Otherwise the first Start would still be
        // in the buffer together with the operations under test. The call made here is then taken
        // out of the count.
        UpdateManager::RunUpdate();
        element.calls = 0;
    }
    for (Op op : c.ops) {
        op == Op::Start ? UpdateManager::StartUpdate(&element) : UpdateManager::StopUpdate(&element);
    }
    UpdateManager::RunUpdate();
    EXPECT_EQ(element.calls, c.callsInNextTick);
}

// For example, Start, Stop, Stop, Start on an unknown element ends in Start and gives 1 call, not
// 2, while a Stop on a registered one gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateManagerBuffers,
    testing::Values(BufferCase{"StartRegisters", false, {Op::Start}, 1},
                    BufferCase{"StartThenStopLeavesItOut", false, {Op::Start, Op::Stop}, 0},
                    BufferCase{"StopThenStartLeavesItIn", false, {Op::Stop, Op::Start}, 1},
                    BufferCase{"StartTwiceGivesOneCall", false, {Op::Start, Op::Start}, 1},
                    BufferCase{"StopOfAnUnknownElementDoesNothing", false, {Op::Stop}, 0},
                    BufferCase{"StopUnregisters", true, {Op::Stop}, 0},
                    BufferCase{"StopThenStartKeepsIt", true, {Op::Stop, Op::Start}, 1},
                    BufferCase{"StartOfARegisteredElementChangesNothing", true, {Op::Start}, 1},
                    BufferCase{
                        "ManyCallsOnlyTheLastCounts", false, {Op::Start, Op::Stop, Op::Stop, Op::Start}, 1}),
    [](const testing::TestParamInfo<BufferCase>& info) { return std::string(info.param.name); });

TEST(UpdateManager, AnElementRegisteredDuringATickIsFirstCalledInTheNext) {
    Element first;
    Element added;
    // Starts the element again on every tick, which also shows that repeating a Start does not
    // double its calls.
    first.onCall = [&] { UpdateManager::StartUpdate(&added); };
    UpdateManager::StartUpdate(&first);
    UpdateManager::RunUpdate();
    EXPECT_EQ(added.calls, 0);
    UpdateManager::RunUpdate();
    EXPECT_EQ(added.calls, 1);
}

TEST(UpdateManager, AnElementRemovedDuringATickIsStillCalledInThatTick) {
    // Each removes the other; whichever runs first, both are called in this tick and never again.
    Element a;
    Element b;
    a.onCall = [&] { UpdateManager::StopUpdate(&b); };
    b.onCall = [&] { UpdateManager::StopUpdate(&a); };
    UpdateManager::StartUpdate(&a);
    UpdateManager::StartUpdate(&b);
    UpdateManager::RunUpdate();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    UpdateManager::RunUpdate();
    // The sum is still the 2 of the first tick, so neither element was called again.
    EXPECT_EQ(a.calls + b.calls, 2);
}

TEST(UpdateManager, AnElementMayStopItselfFromItsOwnCallback) {
    Element element;
    element.onCall = [&] { UpdateManager::StopUpdate(&element); };
    UpdateManager::StartUpdate(&element);
    UpdateManager::RunUpdate();
    UpdateManager::RunUpdate();
    EXPECT_EQ(element.calls, 1);
}

TEST(UpdateManager, AThrowingCallbackIsLoggedAndDroppedWhileTheOthersGoOn) {
    ErrorLines log;
    Element before;
    Element thrower;
    Element after;
    thrower.onCall = [] { throw std::runtime_error("boom"); };
    // The thrower is registered between the others, so one neighbour runs before the exception and
    // one after it.
    for (auto* e : {&before, &thrower, &after}) {
        UpdateManager::StartUpdate(e);
    }
    UpdateManager::RunUpdate();
    EXPECT_EQ(before.calls, 1);
    EXPECT_EQ(after.calls, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The stack text that follows is left open.
    EXPECT_EQ(log.lines[0].rfind("[Update] Unhandled ex:: boom Stack: ", 0), 0u) << log.lines[0];

    UpdateManager::RunUpdate();
    EXPECT_EQ(thrower.calls, 1) << "dropped at the start of the next tick";
    EXPECT_EQ(before.calls, 2);
    EXPECT_EQ(after.calls, 2);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(UpdateManager, AThrowingElementThatStartsAgainBeforeTheNextTickStaysRegistered) {
    ErrorLines log;
    Element thrower;
    bool throwNow = true;
    thrower.onCall = [&] {
        // Returns the old value and stores false, so only the first call throws.
        if (std::exchange(throwNow, false)) {
            throw std::runtime_error("once");
        }
    };
    UpdateManager::StartUpdate(&thrower);
    UpdateManager::RunUpdate();
    // The throw has already queued a removal. This later Start overrides it, by the same rule that
    // the last call before a tick decides.
    UpdateManager::StartUpdate(&thrower);
    UpdateManager::RunUpdate();
    UpdateManager::RunUpdate();
    // One call that threw and two that did not.
    EXPECT_EQ(thrower.calls, 3);
}

TEST(UpdateManager, EachPhaseLogsWithItsOwnPrefix) {
    ErrorLines log;
    Element late;
    Element fixed;
    late.onCall = [] { throw std::runtime_error("late"); };
    // An int carries no message, which leads to the "unknown exception" text expected below.
    fixed.onCall = [] { throw 42; };
    UpdateManager::StartLateUpdate(&late);
    UpdateManager::StartFixedUpdate(&fixed);
    UpdateManager::RunLateUpdate();
    UpdateManager::RunFixedUpdate();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].rfind("[LateUpdate] Unhandled ex:: late Stack: ", 0), 0u) << log.lines[0];
    EXPECT_EQ(log.lines[1].rfind("[FixedUpdate] Unhandled ex:: unknown exception Stack: ", 0), 0u)
        << log.lines[1];
}

TEST(UpdateManager, WithTheLogSwitchedOffAThrowingElementIsDroppedSilently) {
    ErrorLines log;
    // Logging is off but the removal must still happen, so the drop cannot depend on the error
    // line being written.
    platform::Log::SetEnabled(false);
    Element thrower;
    thrower.onCall = [] { throw std::runtime_error("quiet"); };
    UpdateManager::StartUpdate(&thrower);
    UpdateManager::RunUpdate();
    UpdateManager::RunUpdate();
    EXPECT_EQ(thrower.calls, 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST(UpdateManager, TheEngineDrivesEachPhaseWithItsTimeStep) {
    platform::Engine engine;
    UpdateManager::Init(engine);
    // Halves game time, which tells the scaled step from the raw one: 0.08 s passed in must arrive
    // as 0.04 s.
    platform::Time::SetTimeScale(0.5f);
    Element update;
    Element late;
    Element fixed;
    std::vector<std::string> order;
    update.onCall = [&] { order.push_back("update"); };
    late.onCall = [&] { order.push_back("late"); };
    UpdateManager::StartUpdate(&update);
    UpdateManager::StartLateUpdate(&late);
    UpdateManager::StartFixedUpdate(&fixed);

    engine.Step(0.08f); // 0.04 s of game time: two fixed steps
    EXPECT_FLOAT_EQ(update.lastDelta, 0.04f);
    EXPECT_FLOAT_EQ(late.lastDelta, 0.04f);
    EXPECT_EQ(fixed.calls, 2);
    EXPECT_FLOAT_EQ(fixed.lastDelta, platform::Engine::kFixedStep);
    // The fixed element has no callback that records, so only the order of the other two phases is
    // checked.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late"}));
}

TEST(UpdateManager, InitAgainReplacesTheHooks) {
    platform::Engine engine;
    UpdateManager::Init(engine);
    UpdateManager::Init(engine);
    Element element;
    UpdateManager::StartUpdate(&element);
    engine.Step(1 / 60.f);
    // If both Init calls had left their hooks in place, this one step would give 2 calls.
    EXPECT_EQ(element.calls, 1);
}

TEST(UpdateManager, ElementsAreCalledInTheOrderTheyCameAcrossRemovals) {
    std::vector<int> order;
    Element elements[4];
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because each pass of the loop has its own i, which is
        // gone when the callback runs.
        elements[i].onCall = [&order, i] { order.push_back(i); };
        UpdateManager::StartUpdate(&elements[i]);
    }
    UpdateManager::RunUpdate();
    UpdateManager::StopUpdate(&elements[1]);
    order.clear();
    UpdateManager::RunUpdate();
    // A removal that filled the gap with the last element would give 0, 3, 2 here.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3}));
    for (auto& e : elements) {
        UpdateManager::StopUpdate(&e);
    }
    // The stops are only buffered until a tick runs. This one applies them before the local
    // elements go out of scope.
    UpdateManager::RunUpdate();
}

TEST(UpdateManager, AnElementFreedDuringATickIsNotCalledAfterwards) {
    Element first;
    // Kept on the heap so that it can be destroyed in the middle of a tick, with its registration
    // still in place.
    auto doomed = std::make_unique<Element>();
    Element last;
    // The first frees the second, which had not stopped itself: it must simply not be called.
    first.onCall = [&doomed] { doomed.reset(); };
    UpdateManager::StartUpdate(&first);
    UpdateManager::StartUpdate(doomed.get());
    UpdateManager::StartUpdate(&last);
    UpdateManager::RunUpdate();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(last.calls, 1);
    // The first callback resets the pointer again, which does nothing now that it is empty.
    UpdateManager::RunUpdate();
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(last.calls, 2);
    UpdateManager::StopUpdate(&first);
    UpdateManager::StopUpdate(&last);
    // Applies the two stops while the elements are still alive.
    UpdateManager::RunUpdate();
}
