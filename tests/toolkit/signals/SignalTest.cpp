/*
 * Checks how a signal hands fired values to its subscribers: synchronously, in subscription order,
 * and as separate values or one packed object depending on the callback's parameters. The later
 * tests change the subscriber list or fire again from inside a callback, which fixes what a
 * running Fire sees of such changes. Subscriptions are held as handles, and disposing a handle or
 * clearing the signal ends delivery.
 */
#include "toolkit/signals/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using toolkit::SignalsFramework::NonAllocTriple;
using toolkit::SignalsFramework::NonAllocTuple;
using toolkit::SignalsFramework::Signal;

TEST(Signal, SubscribersRunInSubscriptionOrderBeforeFireReturns) {
    Signal<int> signal;
    std::vector<std::string> calls;
    auto a = signal.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = signal.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    auto c = signal.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    signal.Fire(7);
    // The calls are already recorded here, right after Fire, so nothing was put off to a later
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST(Signal, ADisposedSubscriptionReceivesNothingAndTheOthersStillDo) {
    Signal<> signal;
    int a = 0;
    int b = 0;
    auto first = signal.Subscribe([&] { ++a; });
    auto second = signal.Subscribe([&] { ++b; });
    first.Dispose();
    signal.Fire();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(signal.SubscriberCount(), 1u);
}

TEST(Signal, TwoValuesArriveAsOneTupleInArgumentOrder) {
    Signal<int, std::string> signal;
    std::vector<NonAllocTuple<int, std::string>> tuples;
    std::vector<std::string> unpacked;
    // The callback's parameter list picks the form of delivery: this one takes the packed tuple,
    // the next one the two values.
    auto asTuple = signal.Subscribe([&](const NonAllocTuple<int, std::string>& t) { tuples.push_back(t); });
    auto asValues =
        signal.Subscribe([&](int x, const std::string& s) { unpacked.push_back(std::to_string(x) + s); });
    signal.Fire(3, "three");
    ASSERT_EQ(tuples.size(), 1u);
    EXPECT_EQ(tuples[0].X1, 3);
    EXPECT_EQ(tuples[0].X2, "three");
    // One Fire served both forms, 3 and "three" being joined by the second callback.
    EXPECT_EQ(unpacked, (std::vector<std::string>{"3three"}));
}

TEST(Signal, ThreeValuesArriveAsOneTriple) {
    Signal<int, bool, float> signal;
    std::vector<NonAllocTriple<int, bool, float>> triples;
    auto sub = signal.Subscribe([&](const NonAllocTriple<int, bool, float>& t) { triples.push_back(t); });
    signal.Fire(1, true, 0.5f);
    EXPECT_EQ(triples, (std::vector<NonAllocTriple<int, bool, float>>{{1, true, 0.5f}}));
}

TEST(Signal, FiringWithoutSubscribersDoesNothing) {
    Signal<int, int> signal;
    signal.Fire(1, 2);
    auto sub = signal.Subscribe([](int, int) {});
    sub.Dispose();
    // The list is empty again after a dispose, a different state from the never-used signal fired
    // first.
    signal.Fire(1, 2);
    EXPECT_EQ(signal.SubscriberCount(), 0u);
}

TEST(Signal, AFiringFromInsideACallbackIsDeliveredAtOnceNestedInTheOuterOne) {
    Signal<int> signal;
    std::vector<std::string> calls;
    auto a = signal.Subscribe([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        // Only the outer call fires again. Without this check the callback would recurse without
        // end.
        if (depth == 0) {
            signal.Fire(1);
        }
    });
    auto b = signal.Subscribe([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    signal.Fire(0);
    // The outer Fire calls a with 0, whose nested Fire runs a1 and b1 to the end. Only then does
    // the outer one go on to b0.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(Signal, ASubscriberAddedDuringAFireIsFirstCalledByTheNextOne) {
    Signal<> signal;
    int late = 0;
    platform::Subscription lateSubscription;
    auto adder = signal.Subscribe([&] {
        // Subscribes once only. A second late subscriber would spoil the count of 1 after the
        // second Fire.
        if (!lateSubscription.IsActive()) {
            lateSubscription = signal.Subscribe([&] { ++late; });
        }
    });
    signal.Fire();
    EXPECT_EQ(late, 0);
    signal.Fire();
    EXPECT_EQ(late, 1);
}

TEST(Signal, ASubscriptionDisposedDuringAFireIsNotCalledAfterwardsInIt) {
    Signal<> signal;
    int second = 0;
    platform::Subscription secondSubscription;
    // Captured by reference, so the callback sees the handle that is assigned on the next line.
    auto first = signal.Subscribe([&] { secondSubscription.Dispose(); });
    secondSubscription = signal.Subscribe([&] { ++second; });
    signal.Fire();
    // The second Fire shows that the subscription stays ended, not just skipped once.
    signal.Fire();
    EXPECT_EQ(second, 0);
}

TEST(Signal, ClearEndsEverySubscriptionAndLeavesHandlesHarmless) {
    Signal<int> signal;
    int calls = 0;
    auto sub = signal.Subscribe([&](int) { ++calls; });
    signal.Clear();
    signal.Fire(1);
    // The handle outlived its subscription, and disposing it now must not disturb the signal.
    sub.Dispose();
    EXPECT_EQ(calls, 0);
    // Clear empties the signal but does not close it, so new subscribers are served as before.
    auto again = signal.Subscribe([&](int) { ++calls; });
    signal.Fire(1);
    EXPECT_EQ(calls, 1);
}
