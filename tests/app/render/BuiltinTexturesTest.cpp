/*
 * Checks that built-in pattern names yield opaque RGBA images with at least two shades, and that
 * unknown names yield nothing.
 */
#include "platform/backend/sdl_gl/BuiltinTextures.h"

#include <gtest/gtest.h>

#include <set>

namespace stopgo::platform {
namespace {

TEST(BuiltinTextures, KnownNamesGivePatternsAndOthersNothing) {
    for (const char* name : {"builtin/checker", "builtin/stripes", "builtin/grid", "builtin/dots"}) {
        const auto image = BuiltinTextures::Make(name);
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width * image->height * 4)) << name;
        std::set<int> shades;
        for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
            // The first byte of each pixel stands for its shade; the set is ordered, so its last
            // element is the brightest.
            shades.insert(image->rgba[i]);
            EXPECT_EQ(image->rgba[i + 3], 255);
        }
        EXPECT_GE(shades.size(), 2u) << name << " is one flat shade";
        EXPECT_EQ(*shades.rbegin(), 255) << name << " should be white where unpatterned";
    }
    EXPECT_FALSE(BuiltinTextures::Make("builtin/nothing"));
    // The "builtin/" prefix is part of the name.
    EXPECT_FALSE(BuiltinTextures::Make("checker"));
}

} // namespace
} // namespace stopgo::platform
