/*
 * Shows two differing saves side by side, lets the player pick a card and confirms the pick with
 * the use button. Show passes the cloud and local records to the service and gathers the answers,
 * while the tests read the overlay's texts and tap it by path. Choosing a card changes the
 * selection and the button label; the answer comes with the button, which also closes the overlay.
 * Two further tests check the card's text helpers without a game.
 */
#include "ui/overlays/SaveConflictOverlay.h"
#include "frame/records/PlayerData.h"
#include "frame/saveload/ISaveConflictOverlayService.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/overlays/SaveConflictOverlayService.h"
#include "ui/overlays/SaveView.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo;
using frame::SaveConflictChoice;
using frame::Data::Progress::PlayerData;
using stopgo::test::UiTestGame;

namespace {

class SaveConflictOverlayTest : public testing::Test {
protected:
    UiTestGame ui;
    frame::ISaveConflictOverlayService& service = ui.Root().Resolve<frame::ISaveConflictOverlayService>();
    PlayerData cloud;
    PlayerData local;
    std::vector<SaveConflictChoice> answers;

    void Show() {
        service.ShowOverlay(cloud, local, [this](SaveConflictChoice choice) { answers.push_back(choice); });
        ui.Step();
    }
    static std::string TextAt(const std::string& path) {
        auto* object = platform::UiPath::Find(path);
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        // A missing object and a missing Text both give this marker, so a wrong path fails as a
        // readable mismatch and not as a null access.
        return text ? text->GetText() : "<none>";
    }
    // Relies on Find giving null for a hidden object. A path that does not exist reads as hidden
    // too, so these paths must be kept in step with the overlay.
    static bool Shown(const std::string& path) { return platform::UiPath::Find(path) != nullptr; }
};

} // namespace

TEST_F(SaveConflictOverlayTest, BothRecordsAreShownWithTheCloudOneChosenAtFirst) {
    // Stored levels count from 0 and the cards show them from 1: 11 reads "12" and 8 reads "9".
    // The delta is the same either way, 11 - 8 = 3.
    cloud.CurrentLevel = 11;
    local.CurrentLevel = 8;
    Show();
    EXPECT_EQ(TextAt("CloudSave/Level/Text"), "12");
    EXPECT_EQ(TextAt("LocalSave/Level/Text"), "9");
    EXPECT_EQ(TextAt("CloudSave/Delta/TextArea/Text"), "+3 LVL");
    EXPECT_EQ(TextAt("LocalSave/Delta/TextArea/Text"), "-3 LVL");
    EXPECT_TRUE(Shown("CloudSave/Delta/Up"));
    EXPECT_FALSE(Shown("CloudSave/Delta/Down"));
    EXPECT_TRUE(Shown("LocalSave/Delta/Down"));
    EXPECT_FALSE(Shown("LocalSave/Delta/Up"));
    EXPECT_EQ(TextAt("CloudSave/LastPlayed/Text"), "N/A") << "a record never saved";
    EXPECT_TRUE(Shown("CloudSave/Selection"));
    EXPECT_FALSE(Shown("LocalSave/Selection"));
    EXPECT_EQ(TextAt("SaveConflictOverlay/UseButton/Face/Label"), "USE CLOUD");
}

TEST_F(SaveConflictOverlayTest, EqualLevelsShowPlusZeroWithTheUpArrowOnBothCards) {
    cloud.CurrentLevel = local.CurrentLevel = 4;
    Show();
    for (const char* card : {"CloudSave", "LocalSave"}) {
        EXPECT_EQ(TextAt(std::string(card) + "/Delta/TextArea/Text"), "+0 LVL") << card;
        EXPECT_TRUE(Shown(std::string(card) + "/Delta/Up")) << card;
        EXPECT_FALSE(Shown(std::string(card) + "/Delta/Down")) << card;
    }
}

TEST_F(SaveConflictOverlayTest, TheChosenCardAnswersOnceWhenTheUseButtonIsTapped) {
    Show();
    ASSERT_TRUE(platform::UiPath::Tap("SaveConflictOverlay/LocalSave"));
    EXPECT_TRUE(Shown("LocalSave/Selection"));
    EXPECT_FALSE(Shown("CloudSave/Selection"));
    EXPECT_EQ(TextAt("SaveConflictOverlay/UseButton/Face/Label"), "USE LOCAL");
    EXPECT_TRUE(answers.empty()) << "choosing a card is not the answer yet";

    ASSERT_TRUE(platform::UiPath::Tap("SaveConflictOverlay/UseButton"));
    // Checked without a step after the tap: the answer arrives while the tap is handled, and the
    // extra steps below show that it is not repeated.
    EXPECT_EQ(answers, std::vector<SaveConflictChoice>{SaveConflictChoice::Local});
    EXPECT_EQ(platform::UiPath::Find("SaveConflictOverlay"), nullptr) << "the overlay closes";
    ui.Step(3);
    EXPECT_EQ(answers.size(), 1u);
}

// Local is chosen in the first round so that a selection carried over into the second would show
// up as the wrong label.
TEST_F(SaveConflictOverlayTest, ASecondConflictStartsAgainFromTheCloudRecord) {
    Show();
    ASSERT_TRUE(platform::UiPath::Tap("SaveConflictOverlay/LocalSave"));
    ASSERT_TRUE(platform::UiPath::Tap("SaveConflictOverlay/UseButton"));
    Show();
    EXPECT_EQ(TextAt("SaveConflictOverlay/UseButton/Face/Label"), "USE CLOUD");
    ASSERT_TRUE(platform::UiPath::Tap("SaveConflictOverlay/UseButton"));
    EXPECT_EQ(answers,
              (std::vector<SaveConflictChoice>{SaveConflictChoice::Local, SaveConflictChoice::Cloud}));
}

TEST(SaveViewText, TheLevelDeltaReadsWithItsSignAndLvl) {
    EXPECT_EQ(ui::SaveView::LevelDeltaText(3), "+3 LVL");
    EXPECT_EQ(ui::SaveView::LevelDeltaText(-2), "-2 LVL");
    EXPECT_EQ(ui::SaveView::LevelDeltaText(0), "+0 LVL");
    // The smallest int has no positive counterpart, so a text made by negating the number and
    // adding a minus sign would overflow here.
    EXPECT_EQ(ui::SaveView::LevelDeltaText(INT_MIN), "-2147483648 LVL");
}

TEST(SaveViewText, TheLastPlayedTimeCountsLocalCalendarDays) {
    // Local times built through the clock, so the cases hold in any time zone.
    auto localMs = [](int year, int month, int day, int hour, int minute) {
        // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // A negative value leaves it to the library to work out whether daylight saving applies on
        // that date.
        tm.tm_isdst = -1;
        return platform::Clock::FromLocal(tm) * 1000;
    };
    // One minute past midnight separates calendar days from spans of 24 hours: 23:59 the evening
    // before is two minutes ago, yet must read "YESTERDAY".
    const std::tm now = platform::Clock::ToLocal(localMs(2024, 3, 10, 0, 1) / 1000);
    struct Case {
        std::int64_t savedMs;
        const char* expected;
    };
    // Zero, negative and future times all give "N/A". 2024 is a leap year, so 28 February to 10
    // March is 1 + 10 = 11 days.
    for (const Case& c :
         {Case{0, "N/A"}, Case{-5, "N/A"}, Case{localMs(2024, 3, 9, 23, 59), "YESTERDAY"},
          Case{localMs(2024, 3, 10, 0, 0), "TODAY"}, Case{localMs(2024, 3, 5, 12, 0), "5 DAYS AGO"},
          Case{localMs(2024, 2, 28, 12, 0), "11 DAYS AGO"}, Case{localMs(2024, 3, 11, 9, 0), "N/A"}}) {
        EXPECT_EQ(ui::SaveView::LastPlayedText(c.savedMs, now), c.expected) << c.savedMs;
    }
}
