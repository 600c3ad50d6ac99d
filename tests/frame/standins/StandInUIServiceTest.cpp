#include "frame/standins/StandInUIService.h"
#include "frame/runtime/UIRuntimeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::frame;
using types::EPopupType;
using types::EScreenType;

namespace {
// The three handlers capture this, so a log must stay where it was constructed. The tests declare
// it after the service, which means it is destroyed first.
struct EventLog {
    std::vector<std::string> events;
    platform::Subscription showed, closed, popup;
    explicit EventLog(StandInUIService& ui) {
        showed = ui.OnScreenShowed().Add([this](EScreenType t) { events.push_back("showed " + Name(t)); });
        closed = ui.OnScreenClosed().Add([this](EScreenType t) { events.push_back("closed " + Name(t)); });
        popup = ui.OnPopupShowed().Add(
            [this](EPopupType t) { events.push_back("popup " + std::string(NameOf(t))); });
    }
    static std::string Name(EScreenType t) { return std::string(NameOf(t)); }
};
} // namespace

TEST(StandInUIService, TheFirstScreenOnlyShowsAndLaterOnesCloseTheOldOneFirst) {
    StandInUIService ui;
    EventLog log(ui);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::Unknown);
    ui.ShowScreen(EScreenType::LobbyScreen);
    ui.ShowScreen(EScreenType::InGameScreen);
    // Showing the screen that is already current is not skipped: it closes and shows again, which
    // gives the last two events of the five.
    ui.ShowScreen(EScreenType::InGameScreen);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"showed LobbyScreen", "closed LobbyScreen", "showed InGameScreen",
                                        "closed InGameScreen", "showed InGameScreen"}));
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::InGameScreen);
}

TEST(StandInUIService, TheInputGateIsOpenExactlyWhileTheInGameScreenIsCurrent) {
    StandInUIService ui;
    ui.ShowScreen(EScreenType::InGameScreen);
    EXPECT_TRUE(UIRuntimeData::GameUIEnabled());
    ui.ShowPopup(EPopupType::SettingsPopup, nullptr);
    EXPECT_TRUE(UIRuntimeData::GameUIEnabled()) << "a popup does not replace the screen";
    ui.ShowScreen(EScreenType::LevelFailedScreen);
    EXPECT_FALSE(UIRuntimeData::GameUIEnabled());
}

TEST(StandInUIService, APopupShownTwiceRunsBothCloseActionsOnceWhenItCloses) {
    StandInUIService ui;
    EventLog log(ui);
    int closes = 0;
    ui.ShowPopup(EPopupType::RateUsPopup, [&] { ++closes; });
    ui.ShowPopup(EPopupType::RateUsPopup, [&] { ++closes; });
    // The first close runs both stored actions and the second finds none left, so the count ends
    // at 2 and not 4. Closing a popup adds no line to the log, as OnScreenClosed is raised for
    // screens.
    ui.ClosePopup(EPopupType::RateUsPopup);
    ui.ClosePopup(EPopupType::RateUsPopup);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"popup RateUsPopup", "popup RateUsPopup"}));
}
