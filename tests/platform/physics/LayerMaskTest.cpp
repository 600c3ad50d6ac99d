/*
 * Checks how layer names map to slot numbers and back, and how masks carry one bit for each layer.
 * The name table is static and so outlives a single test, yet names set in one test must be gone
 * in the next.
 */
#include "platform/physics/LayerMask.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

TEST(LayerMask, BuiltInNamesAndFreeSlots) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // -1 means that no slot has this name.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST(LayerMask, NamedSlotsBuildMasks) {
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(9, "Obstacles");
    EXPECT_EQ(LayerMask::NameToLayer("Obstacles"), 9);
    const LayerMask mask = LayerMask::GetMask("Player", std::string("Obstacles"));
    EXPECT_EQ(mask.value, (1u << 8) | (1u << 9));
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(0));
    EXPECT_FALSE(mask.Contains(-1));
    // Every bit is set, so a false here must come from the range check on the slot.
    EXPECT_FALSE(LayerMask(~0u).Contains(32));
    EXPECT_EQ(LayerMask::FromLayer(8) | LayerMask::FromLayer(9), mask);
}

TEST(LayerMask, UnknownNamesAndBadSlotsAreLogged) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The unknown name adds no bit; Default is slot 0, which gives 1 << 0 = 1.
    EXPECT_EQ(LayerMask::GetMask("Default", "Nope").value, 1u);
    LayerMask::SetLayerName(32, "Overflow");
    // The sink holds a reference to the local lines, so it is replaced before an assertion can
    // leave the test.
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Nope"), std::string::npos);
    EXPECT_NE(lines[1].find("32"), std::string::npos);
    EXPECT_EQ(LayerMask::NameToLayer("Overflow"), -1);
}

TEST(LayerMask, NamesResetBetweenRuns) {
    // Set by an earlier test; the class-level table starts from the built-in names each time.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}
