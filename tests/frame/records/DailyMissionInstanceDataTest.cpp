/*
 * Checks how a daily mission is created from its config and how its description is filled in.
 * Creation copies the config, starts progress at zero and adds an id that follows from the run's
 * start time, without drawing from the game's random stream. Descriptions put the target in {0}
 * and the rarity in {1}, and fall back to the raw text when the format is malformed. Clock and
 * random state are process-wide, so the creation test sets both itself.
 */
#include "frame/records/DailyMissionInstanceData.h"
#include "support/LogCapture.h"
#include "frame/staticdata/DailyMissionConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>

using namespace stopgo;
using frame::Data::Progress::DailyMissionInstanceData;
using frame::Data::Progress::DailyMissionType;

namespace {
frame::DailyMissionConfig Config() {
    frame::DailyMissionConfig config;
    config.MissionId = "rarity_rare_2";
    config.MissionType = DailyMissionType::CompleteLevelsWithRarity;
    config.Target = 2;
    config.RewardSoft = 100;
    config.Rarity = types::CharacterRarity::Rare;
    config.Description = "Complete {0} levels wearing a {1} skin";
    return config;
}
} // namespace

TEST(DailyMissionInstanceData, CreateCopiesTheConfigWithAFreshRandomId) {
    platform::Clock::SetOverride(*platform::Clock::ParseLocal("2027-01-04T10:00"));
    platform::Random::SetSeed(7);
    // Notes the first number of seed 7 and then seeds again. If Create took even one number from
    // this stream, the draw after the two calls would differ from it.
    const std::uint64_t firstDraw = platform::Random::NextBits();
    platform::Random::SetSeed(7);
    const auto a = DailyMissionInstanceData::Create(Config());
    const auto b = DailyMissionInstanceData::Create(Config());
    EXPECT_EQ(a.MissionId, "rarity_rare_2");
    EXPECT_EQ(a.MissionType, DailyMissionType::CompleteLevelsWithRarity);
    EXPECT_EQ(a.Rarity, types::CharacterRarity::Rare);
    EXPECT_EQ(a.Target, 2);
    EXPECT_EQ(a.RewardSoft, 100);
    EXPECT_EQ(a.Description, Config().Description);
    EXPECT_EQ(a.Progress, 0);
    EXPECT_FALSE(a.Completed);
    EXPECT_FALSE(a.Rewarded);

    ASSERT_EQ(a.InstanceId.size(), 32u);
    // The id has no dashes and no upper-case digits. The cast is needed because isdigit is
    // undefined for negative char values.
    EXPECT_TRUE(std::all_of(a.InstanceId.begin(), a.InstanceId.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
    }));
    // Without dashes the version digit follows the first groups of 8 and 4 digits, which puts it
    // at index 12.
    EXPECT_EQ(a.InstanceId[12], '4') << "a version-4 GUID";
    EXPECT_NE(a.InstanceId, b.InstanceId);

    EXPECT_EQ(platform::Random::NextBits(), firstDraw) << "ids leave the game's random stream alone";

    platform::StaticReset::ResetAll(); // a new run
    // The clock is set again after the reset, so the new run starts at the same time whatever the
    // reset did to the override.
    platform::Clock::SetOverride(*platform::Clock::ParseLocal("2027-01-04T10:00"));
    EXPECT_EQ(DailyMissionInstanceData::Create(Config()).InstanceId, a.InstanceId)
        << "a run started at the same time repeats its ids";
    // The override outlives the test unless it is dropped here, and later tests would then see a
    // fixed time.
    platform::Clock::SetOverride(std::nullopt);
}

TEST(DailyMissionInstanceData, DescriptionsFormatTargetAndRarity) {
    struct Case {
        const char* format;
        std::optional<std::string_view> rarityText;
        const char* expected;
    };
    // Without a rarity text the mission's own rarity is named; a given text takes its place
    // unchanged. An argument the format does not use is no error, doubled braces give single ones,
    // and N0 writes 2 without decimals.
    const Case cases[] = {
        {"Complete {0} levels wearing a {1} skin", std::nullopt, "Complete 2 levels wearing a Rare skin"},
        {"Complete {0} levels wearing a {1} skin", "RARE", "Complete 2 levels wearing a RARE skin"},
        {"Watch {0} ads", std::nullopt, "Watch 2 ads"},
        {"{{0}} is {0:N0}", std::nullopt, "{0} is 2"},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        auto mission = DailyMissionInstanceData::Create(Config());
        mission.Description = c.format;
        EXPECT_EQ(mission.GetDescription(c.rarityText), c.expected);
    }
}

TEST(DailyMissionInstanceData, AMalformedDescriptionIsLoggedAndShownAsItIs) {
    // An index with no argument, an unclosed brace, a stray closing brace and a name in place of
    // an index.
    for (const char* format : {"Complete {2} levels", "Complete {0 levels", "Complete } levels", "{x}"}) {
        // A new capture for each format, so an error logged for an earlier one cannot satisfy the
        // check.
        stopgo::test::LogCapture errors;
        auto mission = DailyMissionInstanceData::Create(Config());
        mission.Description = format;
        EXPECT_EQ(mission.GetDescription(), format);
        EXPECT_TRUE(errors.HasError({"rarity_rare_2"})) << format;
    }
}
