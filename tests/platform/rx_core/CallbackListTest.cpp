/*
 * Checks the ordering and re-entrancy rules of CallbackList: what a fire still calls when
 * callbacks add, dispose or fire again in the middle of it. Subscriptions are handles that may be
 * disposed during a fire or after the list is gone.
 */
#include "platform/rx/CallbackList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;

TEST(CallbackList, DeliversInSubscriptionOrderAndSkipsDisposed) {
    CallbackList<int> list;
    std::vector<std::string> got;
    auto a = list.Add([&](int v) { got.push_back("a" + std::to_string(v)); });
    auto b = list.Add([&](int v) { got.push_back("b" + std::to_string(v)); });
    auto c = list.Add([&](int v) { got.push_back("c" + std::to_string(v)); });
    b.Dispose();
    list.Invoke(1);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "c1"}));
}

TEST(CallbackList, ReentrantChangesFollowTheDeliveryRules) {
    CallbackList<> list;
    std::vector<std::string> got;
    std::optional<Subscription> added;
    Subscription second;
    int depth = 0;
    auto first = list.Add([&] {
        got.push_back("first");
        if (!added) {
            // Added during a fire: first called by the next fire.
            added = list.Add([&] { got.push_back("added"); });
            // Disposed during a fire: not called afterwards in it.
            second.Dispose();
        }
        // Only the first call fires again. The nested fire is a later one, so it already includes
        // "added"; when the outer fire resumes, it skips both the disposed "second" and the
        // newcomer. That gives first, first, added.
        if (depth++ == 0) {
            list.Invoke(); // nested fire is delivered at once
        }
    });
    second = list.Add([&] { got.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "first", "added"}));
    got.clear();
    // The depth counter is past 0 by now, so this fire does not nest.
    list.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackList, ACallbackMayDisposeItselfAndSubscriptionsOutliveTheList) {
    Subscription self;
    int calls = 0;
    {
        CallbackList<> list;
        self = list.Add([&] {
            ++calls;
            self.Dispose();
        });
        list.Invoke();
        // The callback disposed itself in the first fire, so this one calls nothing.
        list.Invoke();
    }
    EXPECT_EQ(calls, 1);
    self.Dispose(); // the list is gone: nothing happens
    CallbackList<int, std::string> empty;
    empty.Invoke(1, "nobody listens");
}
