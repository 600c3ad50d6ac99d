/*
 * Tests the scheduling, permission and opened-notification calls of the service against the
 * development SDK. The SDK keeps its state in static members, so the tests schedule through the
 * service and read the result back from the SDK; a clock override and a temporary folder let them
 * play a game that was closed for days. Permission and the opened notification are answered only
 * when the SDK is ticked, which the tests do by hand. TearDown resets the static state so that one
 * test does not see another's notifications.
 */
#include "frame/notifications/LocalNotificationService.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/json/JsonText.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/notifications/LocalNotificationsSdk.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace stopgo;
using frame::LocalNotificationService;
using platform::Clock;
using platform::LocalNotificationsSdk;

namespace {

class LocalNotificationServiceTest : public testing::Test {
protected:
    LocalNotificationService service{LocalNotificationsSdk::Instance()};
    std::vector<std::string> errors;

    void SetUp() override {
        // Collects error lines only, so a test can demand that a bad input was reported or that
        // none was.
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        platform::Log::SetSink(nullptr);
        platform::DevSettings::ClearOverrides();
        platform::StaticReset::ResetAll();
    }

    // The text must parse, since the result is dereferenced directly. Seconds may be left out, as
    // in "2027-01-04T22:00".
    static std::int64_t Local(const char* text) { return *Clock::ParseLocal(text); }
    static std::string ChannelOf(int id) {
        for (const auto& n : LocalNotificationsSdk::ScheduledNotifications()) {
            if (n.id == id) {
                return n.channel;
            }
        }
        // Matches no channel, so an id that was not scheduled shows up as a plain mismatch in the
        // test.
        return "none";
    }

    // The opened notification as the service reports it, after the frames the answer takes.
    std::pair<std::optional<int>, std::string> QueryOpened() {
        // Two levels of optional: the outer one tells whether any answer has come, the inner one
        // whether that answer carries an id.
        std::optional<std::pair<std::optional<int>, std::string>> answer;
        platform::RoutineRunner runner("test");
        runner.Start(service.QueryOpenedNotification(
            [&answer](std::optional<int> id, std::string data) { answer.emplace(id, std::move(data)); }));
        EXPECT_FALSE(answer) << "answered inside the call";
        // Five frames at most, fewer once the answer is in. The SDK is ticked before the routines,
        // so a result it produces can be picked up by the waiting routine in the same frame.
        for (int frame = 0; frame < 5 && !answer; ++frame) {
            platform::Time::BeginFrame(1.f / 60.f);
            LocalNotificationsSdk::Tick();
            platform::RoutineScheduler::Tick();
        }
        EXPECT_TRUE(answer);
        // EXPECT_TRUE does not end the function, so a missing answer still needs a value to
        // return.
        return answer.value_or(std::pair<std::optional<int>, std::string>{});
    }
};

TEST_F(LocalNotificationServiceTest, OneOffRemindersDueInTheQuietHoursGoToTheQuietChannel) {
    // The times sit on both sides of each limit: 21:59:59 keeps the main channel and 22:00 is
    // quiet, 07:59 is quiet and 08:00 is not. The quiet hours thus include their start, exclude
    // their end and run across midnight.
    const struct {
        const char* at;
        const char* channel;
    } cases[] = {{"2027-01-04T21:59:59", LocalNotificationService::ChannelId},
                 {"2027-01-04T22:00", LocalNotificationService::QuietChannelId},
                 {"2027-01-05T07:59", LocalNotificationService::QuietChannelId},
                 {"2027-01-05T08:00", LocalNotificationService::ChannelId}};
    // Each case takes its own id, 140200 to 140203, because scheduling under a used id replaces
    // the earlier reminder.
    int id = 140200;
    for (const auto& c : cases) {
        service.ScheduleOnce(id, "Missions", "Come back", Local(c.at), "daily_missions:x");
        EXPECT_EQ(ChannelOf(id), c.channel) << c.at;
        ++id;
    }
    // A daily reminder keeps the main channel, whatever its hour.
    service.ScheduleDaily(140001, "Collect your reward", "Daily reward available", Local("2027-01-04T23:00"));
    EXPECT_EQ(ChannelOf(140001), LocalNotificationService::ChannelId);
    const auto quiet = LocalNotificationsSdk::Channel(LocalNotificationService::QuietChannelId);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->importance, 2);
    EXPECT_FALSE(quiet->enableVibration);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalNotificationServiceTest,
       ScheduleReplacesByIdCancelRemovesBothAndTheFileKeepsWhatFellDueWhileClosed) {
    test::TemporaryFolder folder;
    // Fixed before anything is scheduled, so that the reminders below lie in the future whatever
    // the real date is.
    Clock::SetOverride(Local("2027-01-04T10:00"));
    LocalNotificationsSdk::Open(folder.Path());
    std::vector<int> cancelled;
    auto watch = LocalNotificationsSdk::OnCancelled().Add([&](int id) { cancelled.push_back(id); });
    service.ScheduleDaily(140001, "Collect your reward", "Daily reward available", Local("2027-01-04T14:00"));
    service.ScheduleDaily(140001, "Collect your reward", "Daily reward available", Local("2027-01-05T14:00"));
    service.ScheduleOnce(140002, "Free spin", "Spin the wheel", Local("2027-01-04T12:00"), "");
    // Three calls leave two entries, since the second call for 140001 took the place of the first;
    // its time is now the 5th.
    ASSERT_EQ(LocalNotificationsSdk::ScheduledNotifications().size(), 2u);
    EXPECT_EQ(LocalNotificationsSdk::ScheduledNotifications()[0].fireTime, Local("2027-01-05T14:00"));

    // The game is closed until the 6th at 09:00: the spin and the first reminder were delivered.
    Clock::SetOverride(Local("2027-01-06T09:00"));
    // Opening the same folder again plays a new start of the game: the saved schedule is read back
    // and judged by the new clock.
    LocalNotificationsSdk::Open(folder.Path());
    const auto delivered = LocalNotificationsSdk::DeliveredNotifications();
    ASSERT_EQ(delivered.size(), 2u);
    const auto scheduled = LocalNotificationsSdk::ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u);
    // The one-off of the 4th is gone from the schedule, while the daily reminder of the 5th at
    // 14:00 has moved to the next 14:00 still ahead, on the 6th.
    EXPECT_EQ(scheduled[0].fireTime, Local("2027-01-06T14:00"));

    service.Cancel(140001);
    // Exactly one entry also shows that replacing 140001 earlier did not count as a cancellation.
    EXPECT_EQ(cancelled, std::vector<int>{140001});
    EXPECT_TRUE(LocalNotificationsSdk::ScheduledNotifications().empty());
    ASSERT_EQ(LocalNotificationsSdk::DeliveredNotifications().size(), 1u);
    EXPECT_EQ(LocalNotificationsSdk::DeliveredNotifications()[0].id, 140002);
}

TEST_F(LocalNotificationServiceTest, PermissionIsAnsweredOnALaterFrameAsTheSettingsSay) {
    platform::DevSettings::SetOverride("notifications", "permission", "denied");
    service.Init();
    EXPECT_FALSE(service.NotificationsAllowed());
    LocalNotificationsSdk::Tick();
    EXPECT_FALSE(service.NotificationsAllowed());
    // NotificationsAllowed is false both before the answer and after a refusal, so the SDK's own
    // state is read to tell the two apart.
    EXPECT_EQ(LocalNotificationsSdk::Instance().Permission(), platform::NotificationPermission::Denied);

    // Returns the SDK to its unasked state, and the denial set above no longer applies: the new
    // service is allowed after one Tick.
    platform::StaticReset::ResetAll();
    LocalNotificationService fresh{LocalNotificationsSdk::Instance()};
    fresh.Init();
    EXPECT_FALSE(fresh.NotificationsAllowed()) << "answered inside the request";
    LocalNotificationsSdk::Tick();
    EXPECT_TRUE(fresh.NotificationsAllowed());
}

TEST_F(LocalNotificationServiceTest, TheOpeningNotificationIsReadStrictly) {
    // With nothing set as opened, the answer still arrives, with no id and empty data.
    EXPECT_EQ(QueryOpened(), (std::pair<std::optional<int>, std::string>{std::nullopt, ""}));

    platform::DevSettings::SetOverride(
        "notifications", "opened",
        *platform::JsonText::Parse(R"({"id": 140203, "data": "daily_missions:2027-01-04"})"));
    EXPECT_EQ(QueryOpened(),
              (std::pair<std::optional<int>, std::string>{140203, "daily_missions:2027-01-04"}));

    // Each text breaks one rule: not an object, an id that is text, fractional, missing or too
    // large for a 32-bit int (the limit is 2147483647), data that is not text, or an unknown key.
    // A good id does not save an entry whose other parts are wrong.
    for (const char* bad :
         {R"("140203")", R"({"id": "140203"})", R"({"id": 140203.5})", R"({"data": "x"})",
          R"({"id": 140203, "data": 7})", R"({"id": 140203, "extra": true})", R"({"id": 99999999999})"}) {
        // Emptied for each case, so an error from an earlier one cannot satisfy the check below.
        errors.clear();
        platform::DevSettings::SetOverride("notifications", "opened", *platform::JsonText::Parse(bad));
        EXPECT_EQ(QueryOpened().first, std::nullopt) << bad;
        EXPECT_FALSE(errors.empty()) << bad;
    }

    platform::DevSettings::SetOverride("notifications", "opened",
                                       *platform::JsonText::Parse(R"({"id": 140203})"));
    // The entry set just above has a valid id, so the empty answer has to come from the failing
    // query.
    platform::DevSettings::SetOverride("notifications", "failQuery", true);
    EXPECT_EQ(QueryOpened().first, std::nullopt);
}

} // namespace
