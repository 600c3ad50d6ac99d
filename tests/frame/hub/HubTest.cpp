/*
 * Checks that a hub signal hands its arguments to a subscriber, and that the static reset
 * disconnects those still subscribed.
 */
#include "frame/hub/Hub.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

using namespace stopgo;
using frame::Data::Hub;

TEST(Hub, ALevelLoadCarriesTheIndexAndTheLevel) {
    int index = -1;
    std::string name;
    auto sub = Hub::LevelLoaded.Subscribe([&](int i, const types::LevelData& level) {
        index = i;
        name = level.levelName;
    });
    types::LevelData level;
    level.levelName = "lvl_004";
    Hub::LevelLoaded.Fire(3, level);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(name, "lvl_004");
}

TEST(Hub, TheClassLevelResetEndsEverySubscription) {
    int calls = 0;
    // Both handles live to the end of the test, so the zero calls come from the reset and not from
    // a dropped handle.
    auto lobby = Hub::ShowRainbowPathRoot.Subscribe([&](bool) { ++calls; });
    auto gdpr = Hub::ShowGDPR.Add([&] { ++calls; });
    platform::StaticReset::ResetAll();
    Hub::ShowRainbowPathRoot.Fire(false);
    Hub::ShowGDPR.Invoke();
    EXPECT_EQ(calls, 0);
}
