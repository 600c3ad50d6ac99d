/*
 * Checks the fog, ambient and light values by comparing them with numbers worked out by hand. The
 * fog and ambient settings are static, so each call changes what later calls in the test see.
 */
#include "platform/render/RenderSettings.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;

TEST(RenderSettings, LinearFogCoversDistancesBetweenStartAndEnd) {
    RenderSettings::SetFogRange(10.f, 30.f);
    EXPECT_EQ(RenderSettings::FogAmount(20.f), 0.f); // fog is off until switched on
    RenderSettings::SetFogEnabled(true);
    // The amount is (distance - 10) / (30 - 10), clamped to 0..1: 15 gives 5 / 20 = 0.25.
    const std::pair<float, float> cases[] = {
        {0.f, 0.f}, {10.f, 0.f}, {15.f, 0.25f}, {30.f, 1.f}, {500.f, 1.f}};
    for (auto [distance, amount] : cases) {
        EXPECT_FLOAT_EQ(RenderSettings::FogAmount(distance), amount) << distance;
    }

    int errors = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    // An empty range is refused with one error, and the old end of 30 stays.
    RenderSettings::SetFogRange(40.f, 40.f);
    Log::SetSink({});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(RenderSettings::FogEnd(), 30.f);
}

TEST(RenderSettings, HemisphericAmbientBlendsSkyAndGroundByTheNormal) {
    RenderSettings::SetAmbientColors({1.f, 1.f, 1.f}, {0.f, 0.f, 0.f});
    EXPECT_EQ(RenderSettings::AmbientAt({0.f, 1.f, 0.f}), glm::vec3(1.f));
    // The normal need not have unit length: -3 counts as straight down.
    EXPECT_EQ(RenderSettings::AmbientAt({0.f, -3.f, 0.f}), glm::vec3(0.f));
    EXPECT_EQ(RenderSettings::AmbientAt({1.f, 0.f, 0.f}), glm::vec3(0.5f));
    // Flat mode gives the sky colour whatever the normal.
    RenderSettings::SetAmbient(AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::AmbientAt({0.f, -1.f, 0.f}), glm::vec3(1.f));
}

TEST(Light, ShinesAlongItsForward) {
    auto& sun = GameObject::Create("sun").AddComponent<Light>();
    // A pitch of 90 degrees turns forward to straight down.
    sun.GetTransform().SetEulerAngles({90.f, 0.f, 0.f});
    EXPECT_LT(glm::length(sun.Direction() - glm::vec3(0.f, -1.f, 0.f)), 1e-5f);
    sun.SetIntensity(-2.f);
    EXPECT_EQ(sun.Intensity(), 0.f);
}
