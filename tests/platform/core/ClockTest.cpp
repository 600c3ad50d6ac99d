/*
 * Checks what the clock reports as now when it is started at a given time, pinned by an override
 * or left running, and how offsets shift it. The clock keeps this in static state, so the fixture
 * resets it after each test.
 */
#include "platform/core/Clock.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/sdk/dev/DevClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using stopgo::platform::Clock;
using stopgo::platform::DevClock;

namespace {

class ClockTest : public testing::Test {
protected:
    void TearDown() override { stopgo::platform::StaticReset::ResetAll(); }
};

TEST_F(ClockTest, ParsesTheNowFlagAsLocalTimeAndRefusesAnythingElse) {
    const auto minutes = Clock::ParseLocal("2027-01-04T10:00");
    ASSERT_TRUE(minutes);
    EXPECT_EQ(Clock::FormatLocal(*minutes), "2027-01-04T10:00:00");
    // 29 February passes because 2028 is a leap year; the same day in 2027 is refused below.
    const auto seconds = Clock::ParseLocal("2028-02-29T23:59:30");
    ASSERT_TRUE(seconds);
    EXPECT_EQ(Clock::FormatLocal(*seconds), "2028-02-29T23:59:30");
    for (const char* bad :
         {"", "2027-01-04", "2027-01-04 10:00", "2027-1-04T10:00", "2027-01-04T10:00:0", "2027-13-01T10:00",
          "2027-02-30T10:00", "2027-02-29T10:00", "2027-01-04T24:00", "2027-01-04T10:60",
          "2027-01-04T10:00:60", "2027-01-04T10:00Z", "+027-01-04T10:00"}) {
        EXPECT_FALSE(Clock::ParseLocal(bad)) << bad;
    }
}

TEST_F(ClockTest, AStartedClockRunsOnWithTheFrameClockAndTheSettingsOffsetReplacesItself) {
    const std::int64_t start = *Clock::ParseLocal("2027-01-04T10:00");
    Clock::StartAt(start);
    // 120 frames of 1/60 s move the clock on by 2 s.
    for (int i = 0; i < 120; ++i) {
        stopgo::platform::Time::BeginFrame(1.f / 60.f);
    }
    EXPECT_EQ(Clock::UtcNowSeconds(), start + 2);
    Clock::SetSettingsOffset(DevClock::OffsetSeconds(24.0));
    // Replaces the 24 hours set before: 1.5 hours are 5400 s, while a sum would be 91800.
    Clock::SetSettingsOffset(DevClock::OffsetSeconds(1.5));
    EXPECT_EQ(Clock::UtcNowSeconds(), start + 2 + 5400);
}

TEST_F(ClockTest, AnOffsetBeyondTenYearsIsRefused) {
    EXPECT_EQ(DevClock::OffsetSeconds(-48.0), -48 * 3600);
    // Too large an offset becomes none at all instead of being cut down to the limit.
    EXPECT_EQ(DevClock::OffsetSeconds(DevClock::kMaxOffsetHours + 1.0), 0);
}

TEST_F(ClockTest, MillisecondsAndSecondsReadTheSameNowPinnedMovedOrRunning) {
    Clock::SetOverrideMilliseconds(1'700'000'000'123);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), 1'700'000'000'123);
    EXPECT_EQ(Clock::UtcNowSeconds(), 1'700'000'000);
    Clock::AddOffset(2);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), 1'700'000'002'123);
    EXPECT_EQ(Clock::UtcNowSeconds(), 1'700'000'002);

    // A new override starts afresh: the 2 s added above no longer count.
    Clock::SetOverride(1'600'000'000);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), 1'600'000'000'000);
    Clock::SetOverrideMilliseconds(-1); // just before 1970 is still the second before
    // Seconds round down; plain integer division of -1 by 1000 would give 0.
    EXPECT_EQ(Clock::UtcNowSeconds(), -1);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), -1);

    Clock::SetOverride(std::nullopt);
    // Milliseconds are read first, so the seconds may have ticked on by one but not lie behind.
    const std::int64_t ms = Clock::UtcNowMilliseconds();
    const std::int64_t s = Clock::UtcNowSeconds();
    EXPECT_GE(s, ms / 1000);
    EXPECT_LE(s, ms / 1000 + 1);
}

} // namespace
