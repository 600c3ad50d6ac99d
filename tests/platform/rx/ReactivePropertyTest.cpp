/*
 * Checks that a property hands its current value to a new subscriber and afterwards reports only
 * changes, unless a notification is forced.
 */
#include "platform/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stopgo::platform::ReactiveProperty;

TEST(ReactiveProperty, SubscriberGetsTheCurrentValueAtOnceThenOnlyChanges) {
    ReactiveProperty<int> coins(10);
    std::vector<int> seen;
    auto sub = coins.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{10}));

    // Setting an equal value is silent. Only the first 12 and the forced 12 are delivered, after
    // the initial 10.
    coins.SetValue(10);
    coins.SetValue(12);
    coins.SetValue(12);
    coins.SetValueAndForceNotify(12);
    sub.Dispose();
    coins.SetValue(13);

    EXPECT_EQ(seen, (std::vector<int>{10, 12, 12}));
    EXPECT_EQ(coins.Value(), 13);
    EXPECT_EQ(coins.SubscriberCount(), 0u);
}

TEST(ReactiveProperty, SetFromInsideACallbackLeavesEverySubscriberWithTheNewestValueLast) {
    ReactiveProperty<std::string> state("idle");
    std::vector<std::string> a;
    std::vector<std::string> b;
    auto clamp = state.Subscribe([&](const std::string& v) {
        a.push_back(v);
        if (v == "bad") {
            // This nested set reaches both subscribers before the outer one goes on to the second,
            // which must still not end up with the outdated "bad".
            state.SetValue("idle");
        }
    });
    auto view = state.Subscribe([&](const std::string& v) { b.push_back(v); });

    state.SetValue("bad");

    EXPECT_EQ(state.Value(), "idle");
    EXPECT_EQ(a, (std::vector<std::string>{"idle", "bad", "idle"}));
    EXPECT_EQ(b.back(), "idle");
}
