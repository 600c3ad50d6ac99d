/*
 * Checks how a Subject delivers values and completion, above all when callbacks change the subject
 * while it is delivering. Subscribers are called in the order they joined, and a delivery leaves
 * out those that joined after it began or were disposed before their turn. Completion is final: it
 * tells subscribers once, drops them and turns later values into no-ops. Subscriptions may outlive
 * the subject they came from.
 */
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using stopgo::platform::Subject;
using stopgo::platform::Subscription;

TEST(Subject, DeliversValuesInSubscriptionOrder) {
    Subject<int, std::string> subject;
    std::vector<std::string> seen;
    auto a =
        subject.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    auto b =
        subject.Subscribe([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    EXPECT_EQ(subject.SubscriberCount(), 2u);

    subject.OnNext(1, "x");
    // Disposing a takes effect before the second value, so only b receives it.
    a.Dispose();
    subject.OnNext(2, "y");

    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
    EXPECT_EQ(subject.SubscriberCount(), 1u);
}

TEST(Subject, SubscriberAddedDuringOnNextIsFirstCalledByTheNextOne) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Subscription late;
    auto first = subject.Subscribe([&](int n) {
        seen.push_back("first" + std::to_string(n));
        if (!late.IsActive()) {
            // Joining while value 1 is being delivered, this subscriber first hears value 2. The
            // guard above keeps a second one from being added then.
            late = subject.Subscribe([&](int m) { seen.push_back("late" + std::to_string(m)); });
        }
    });

    subject.OnNext(1);
    subject.OnNext(2);

    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Subject, SubscriptionDisposedDuringOnNextIsNotCalledAfterwards) {
    Subject<> subject;
    std::vector<std::string> seen;
    Subscription second;
    auto first = subject.Subscribe([&] {
        seen.push_back("first");
        // The second subscriber is still waiting for its turn in this delivery and loses it.
        second.Dispose();
    });
    second = subject.Subscribe([&] { seen.push_back("second"); });
    Subscription self;
    self = subject.Subscribe([&] {
        seen.push_back("self");
        self.Dispose();
    });

    subject.OnNext();
    subject.OnNext();

    EXPECT_EQ(seen, (std::vector<std::string>{"first", "self", "first"}));
    EXPECT_EQ(subject.SubscriberCount(), 1u);
}

TEST(Subject, OnNextFromInsideACallbackDeliversTheNestedValueToEveryone) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int n) {
        seen.push_back("a" + std::to_string(n));
        if (n == 1) {
            // The nested value goes to all subscribers before the outer delivery continues. So b
            // receives 2 first and 1 last: a plain subject does not promise that the newest value
            // comes last.
            subject.OnNext(2);
        }
    });
    auto b = subject.Subscribe([&](int n) { seen.push_back("b" + std::to_string(n)); });

    subject.OnNext(1);

    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, CompletionIsToldOnceAndSilencesTheSubject) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int n) { seen.push_back("next" + std::to_string(n)); },
                               [&] { seen.push_back("done"); });
    // Subscribed without a completion callback, so completion passes it by silently.
    auto valuesOnly = subject.Subscribe([&](int n) { seen.push_back("other" + std::to_string(n)); });

    subject.OnCompleted();
    // The second completion and the value after it find the subject finished and reach nobody.
    subject.OnCompleted();
    subject.OnNext(5);

    EXPECT_EQ(seen, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(subject.IsCompleted());
    EXPECT_EQ(subject.SubscriberCount(), 0u);

    // Subscribing to a completed subject calls the completion callback inside Subscribe and
    // returns a subscription that is already inactive.
    auto late =
        subject.Subscribe([&](int) { seen.push_back("late next"); }, [&] { seen.push_back("late done"); });
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(seen.back(), "late done");
}

TEST(Subject, CompletingInsideOnNextTellsTheRemainingSubscribersCompletionInsteadOfTheValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe(
        [&](int n) {
            seen.push_back("a" + std::to_string(n));
            // Completion runs at once, inside the delivery of value 1. Both subscribers hear it,
            // and b then no longer gets the value it was waiting for.
            subject.OnCompleted();
        },
        [&] { seen.push_back("a done"); });
    auto b = subject.Subscribe([&](int n) { seen.push_back("b" + std::to_string(n)); },
                               [&] { seen.push_back("b done"); });

    subject.OnNext(1);
    subject.OnNext(2);

    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a done", "b done"}));
}

TEST(Subject, OwnerMayDestroyTheSubjectFromItsCallbacks) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    auto killer = subject->Subscribe([&](int) {
        ++calls;
        // This destroys the subject while its OnNext is still on the stack, so OnNext must not
        // touch the subject's members once the callback returns.
        subject.reset();
    });
    subject->OnNext(1);
    EXPECT_EQ(calls, 1);
    killer.Dispose(); // the subject is gone; disposing is still safe

    subject = std::make_unique<Subject<int>>();
    // The same holds for OnCompleted, here with the completion callback releasing the subject.
    auto onDone = subject->Subscribe([](int) {}, [&] { subject.reset(); });
    subject->OnCompleted();
    EXPECT_EQ(subject, nullptr);
}
