#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Subscription.h"
#include "toolkit/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace stopgo::toolkit::testing {

// An engine ticking the update phases at 60 frames a second, and arrival counters for a mover
// with OnAReached / OnBReached.
class MoverTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    MoverTestFixture() { UpdateManager::Init(engine); }

    template <class Mover> void CountArrivals(Mover& mover) {
        subscriptions.push_back(mover.OnAReached.Subscribe([this] { ++aReached; }));
        subscriptions.push_back(mover.OnBReached.Subscribe([this] { ++bReached; }));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(kFrame);
        }
    }

    platform::Engine engine;
    std::vector<platform::Subscription> subscriptions;
    int aReached = 0;
    int bReached = 0;
};

} // namespace stopgo::toolkit::testing
